/*
 * Binds the spoken turn calls and the sound effects to the player's stored choices and to the
 * controls that change them. A confirmed turn goes from the match flow through turnCallTexts to
 * the current Caller, which CallerVoice owns. A change by the player reaches the speech, caller or
 * sounds first and then the settings, so it holds at once and at the next start. When availability
 * changes, showState brings the menu and the voice window into line. setSpeech replaces the
 * Caller, so no reference to the old one may be kept across that call.
 */
#include "app/callervoice.h"

#include "app/settings.h"
#include "match/calls.h"
#include "match/matchflow.h"
#include "sound/caller.h"
#include "sound/sounds.h"
#include "sound/speech.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// Translated in the dialog's context, since a free function has no tr() of its own. Only "%1" is
// replaced and the last sign stays: 45 gives "45%".
QString percent(int value)
{
    return QCoreApplication::translate("tavlo::CallerVoiceDialog", "%1%").arg(value);
}

} // namespace

// ---- The voice window ------------------------------------------------------

CallerVoiceDialog::CallerVoiceDialog(Caller& caller, QWidget* parent)
    : QDialog(parent)
    , m_caller(caller)
{
    setObjectName(QStringLiteral("callerVoiceDialog"));
    setWindowTitle(tr("Caller Voice"));
    setModal(false);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("callerNote"));
    m_note->setWordWrap(true);
    m_engine = new QComboBox(this);
    m_engine->setObjectName(QStringLiteral("callerEngine"));
    m_voice = new QComboBox(this);
    m_voice->setObjectName(QStringLiteral("callerVoice"));

    const auto slider = [this](const char* name, int low, int high) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(low, high);
        s->setPageStep(10);
        s->setMinimumWidth(180);
        return s;
    };
    // The sliders count in hundredths of what the speech and the settings hold: -100 to 100 stands
    // for a rate of -1.0 to 1.0, and 0 to 100 for a volume of 0.0 to 1.0.
    m_rate = slider("callerRate", -100, 100);
    m_volume = slider("callerVolume", 0, 100);
    auto* rateText = new QLabel(this);
    auto* volumeText = new QLabel(this);
    // Room for the longest text, so that the slider beside it keeps its length while the number
    // changes.
    rateText->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-100%")) + 4);
    volumeText->setMinimumWidth(rateText->minimumWidth());
    const auto row = [this](QSlider* s, QLabel* text) {
        auto* box = new QHBoxLayout;
        box->addWidget(s, 1);
        box->addWidget(text);
        return box;
    };

    // The labels lead to their controls with their access keys.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* form = new QFormLayout;
    form->addRow(label(tr("&Engine:"), m_engine), m_engine);
    form->addRow(label(tr("&Voice:"), m_voice), m_voice);
    form->addRow(label(tr("&Rate:"), m_rate), row(m_rate, rateText));
    form->addRow(label(tr("V&olume:"), m_volume), row(m_volume, volumeText));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_test = buttons->addButton(tr("&Say a Score"), QDialogButtonBox::ActionRole);
    m_test->setObjectName(QStringLiteral("callerTest"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // The sample takes the same path as a real turn, through turnCallTexts and the Caller, so it
    // is heard as a score in the game would be.
    connect(m_test, &QPushButton::clicked, this, [this] {
        TurnCall call;
        call.points = 180;
        m_caller.call(turnCallTexts(call));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_engine, &QComboBox::currentIndexChanged, this, &CallerVoiceDialog::chooseEngine);
    connect(m_voice, &QComboBox::currentIndexChanged, this, &CallerVoiceDialog::chooseVoice);
    // The text is set before the guard, so it also follows values that refresh() puts in; only a
    // change by the player goes on to the speech and the settings. A slider at -25 gives a rate of
    // -0.25.
    connect(m_rate, &QSlider::valueChanged, this, [this, rateText](int value) {
        rateText->setText(percent(value));
        if (m_refreshing || !m_caller.speech())
            return;
        m_caller.speech()->setRate(value / 100.0);
        settings::setCallerRate(value / 100.0);
    });
    connect(m_volume, &QSlider::valueChanged, this, [this, volumeText](int value) {
        volumeText->setText(percent(value));
        if (m_refreshing || !m_caller.speech())
            return;
        m_caller.speech()->setVolume(value / 100.0);
        settings::setCallerVolume(value / 100.0);
    });
    connect(&m_caller, &Caller::availabilityChanged, this, &CallerVoiceDialog::refresh);
    refresh();
    // A slider already at the stored value, such as 0, sends no valueChanged during refresh(),
    // which would leave its label empty.
    rateText->setText(percent(m_rate->value()));
    volumeText->setText(percent(m_volume->value()));
}

void CallerVoiceDialog::refresh()
{
    // Filling an empty combo box selects its first entry and sends currentIndexChanged. Without
    // this flag chooseEngine and chooseVoice would take that for the player's choice and overwrite
    // the settings.
    m_refreshing = true;
    Speech* speech = m_caller.speech();
    m_engine->clear();
    m_voice->clear();
    if (speech) {
        m_engine->addItems(speech->engines());
        // findText gives -1 for a name that is not in the list, which leaves the box with nothing
        // selected.
        m_engine->setCurrentIndex(m_engine->findText(speech->engine()));
        m_voice->addItems(speech->voices());
        m_voice->setCurrentIndex(m_voice->findText(speech->voice()));
    }
    // Rounded, not cut off: 0.29 * 100 can come out just below 29 and would otherwise show as 28.
    m_rate->setValue(qRound(settings::callerRate() * 100));
    m_volume->setValue(qRound(settings::callerVolume() * 100));
    const bool available = m_caller.available();
    m_note->setText(available ? (m_caller.on() ? tr("The caller says each turn's score in '01 games and the marks in "
                                                     "cricket.")
                                               : tr("The caller is off: tick Options > Call Scores to hear it."))
                              : tr("The caller is off: %1").arg(m_caller.unavailableReason()));
    // Another engine may be chosen even when this one cannot speak.
    m_engine->setEnabled(speech && m_engine->count() > 1);
    m_voice->setEnabled(available && m_voice->count() > 0);
    m_rate->setEnabled(available);
    m_volume->setEnabled(available);
    m_test->setEnabled(m_caller.speaks());
    m_refreshing = false;
}

// Rate and volume are applied again from the settings after the switch, so the new engine speaks
// as the sliders show. The Caller is told last, when the speech and the settings already agree.
void CallerVoiceDialog::chooseEngine(int index)
{
    Speech* speech = m_caller.speech();
    if (m_refreshing || !speech || index < 0)
        return;
    const QString name = m_engine->itemText(index);
    speech->setEngine(name);
    speech->setRate(settings::callerRate());
    speech->setVolume(settings::callerVolume());
    settings::setCallerEngine(name);
    // A voice of the engine before is no voice of this one.
    settings::setCallerVoice(QString());
    m_caller.speechRestarted();
}

void CallerVoiceDialog::chooseVoice(int index)
{
    Speech* speech = m_caller.speech();
    if (m_refreshing || !speech || index < 0)
        return;
    speech->setVoice(m_voice->itemText(index));
    // Keeps the voice the speech reports after the change, not the text that was picked, so the
    // setting matches what is in use.
    settings::setCallerVoice(speech->voice());
}

// ---- The caller and the menu ----------------------------------------------------

CallerVoice::CallerVoice(Sounds& sounds, QWidget* window)
    : QObject(window)
    , m_sounds(sounds)
    , m_window(window)
    , m_caller(std::make_unique<Caller>(nullptr))
{
    // The stored choice counts from here on, before there is a menu; addMenuItems later only shows
    // it.
    m_sounds.setEffectsOn(settings::soundEffectsOn());
}

CallerVoice::~CallerVoice()
{
    // The window refers to *m_caller, so it must go before the members do. If the parent window
    // has already deleted it, the QPointer is null and this does nothing.
    delete m_dialog;
}

// The engine is set before the voice, because the voices belong to an engine. An engine or voice
// that was never stored leaves the speech's own choice, and a null speech skips the set-up but
// still gets a Caller.
void CallerVoice::setSpeech(Speech* speech)
{
    if (speech) {
        const QString engine = settings::callerEngine();
        if (!engine.isEmpty() && engine != speech->engine())
            speech->setEngine(engine);
        const QString voice = settings::callerVoice();
        if (!voice.isEmpty())
            speech->setVoice(voice);
        speech->setRate(settings::callerRate());
        speech->setVolume(settings::callerVolume());
    }
    // The window shows the caller it was opened for; it is built afresh.
    delete m_dialog;
    // The old Caller takes its on state and its connection with it, so both are made again for the
    // new one.
    m_caller = std::make_unique<Caller>(speech);
    m_caller->setOn(settings::callerOn());
    connect(m_caller.get(), &Caller::availabilityChanged, this, &CallerVoice::showState);
    showState();
}

void CallerVoice::listenTo(MatchFlow* flow)
{
    // m_caller is looked up at each turn, so the connection stays good when setSpeech puts another
    // Caller in its place.
    connect(flow, &MatchFlow::turnCalled, this, [this](const TurnCall& call) {
        m_caller->call(turnCallTexts(call));
    });
}

void CallerVoice::addMenuItems(QMenu* options)
{
    m_callScores = options->addAction(tr("Call &Scores"));
    m_callScores->setObjectName(QStringLiteral("callScoresAction"));
    m_callScores->setCheckable(true);
    // Uses triggered, which setChecked does not send; with toggled, the unticking in showState
    // would be stored as the player's wish.
    connect(m_callScores, &QAction::triggered, this, [this](bool on) {
        m_caller->setOn(on);
        settings::setCallerOn(on);
        showState();
    });
    m_voiceAction = options->addAction(tr("Caller &Voice..."));
    m_voiceAction->setObjectName(QStringLiteral("callerVoiceAction"));
    connect(m_voiceAction, &QAction::triggered, this, &CallerVoice::showDialog);
    // Says once, in the menu, why there is no caller, rather than a message
    // box at every start.
    m_unavailable = options->addAction(QString());
    m_unavailable->setObjectName(QStringLiteral("callerUnavailableAction"));
    m_unavailable->setEnabled(false);
    m_soundEffects = options->addAction(tr("Sound E&ffects"));
    m_soundEffects->setObjectName(QStringLiteral("soundEffectsAction"));
    m_soundEffects->setCheckable(true);
    connect(m_soundEffects, &QAction::triggered, this, [this](bool on) {
        m_sounds.setEffectsOn(on);
        settings::setSoundEffectsOn(on);
    });
    showState();
}

void CallerVoice::showDialog()
{
    // The window is built once and then reused, also after it was closed; setSpeech deletes it,
    // and the next call here builds one for the new Caller.
    if (!m_dialog)
        m_dialog = new CallerVoiceDialog(*m_caller, m_window);
    m_dialog->refresh();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void CallerVoice::showState()
{
    // setSpeech may come before addMenuItems, when there are no actions yet. The four are created
    // together, so testing one is enough.
    if (!m_callScores)
        return;
    const bool available = m_caller->available();
    m_callScores->setEnabled(available);
    // Shown unticked while there is no voice, though the stored choice stays and is shown again
    // once the caller is available.
    m_callScores->setChecked(available && m_caller->on());
    m_unavailable->setVisible(!available);
    m_unavailable->setText(tr("(Caller off: %1)").arg(m_caller->unavailableReason()));
    m_soundEffects->setChecked(m_sounds.effectsOn());
    if (m_dialog)
        m_dialog->refresh();
}

} // namespace tavlo
