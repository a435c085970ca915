#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;

namespace tavlo {

class Caller;
class MatchFlow;
class Sounds;
class Speech;

// The caller's voice window: engine, voice, rate and volume, each used and
// kept in the settings as soon as it is changed, and a button that says a
// score to hear them. It never waits for anything: it opens beside the
// main window and the game goes on.
class CallerVoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit CallerVoiceDialog(Caller& caller, QWidget* parent = nullptr);

    // Shows the speech as it is now: its engines, voices and settings, or
    // why there is no voice.
    void refresh();

private:
    void chooseEngine(int index);
    void chooseVoice(int index);

    Caller& m_caller;
    QLabel* m_note = nullptr;
    QComboBox* m_engine = nullptr;
    QComboBox* m_voice = nullptr;
    QSlider* m_rate = nullptr;
    QSlider* m_volume = nullptr;
    QPushButton* m_test = nullptr;
    bool m_refreshing = false;
};

// The caller's voice and the sound effects as the player sets them: the
// caller that speaks each turn of the match flow, the speech it uses, the
// Options menu's items for both and the voice window. What the player
// chooses is kept in the settings and used again at the next start.
class CallerVoice : public QObject {
    Q_OBJECT
public:
    CallerVoice(Sounds& sounds, QWidget* window);
    ~CallerVoice() override;

    // The voice to speak with; without one the caller is off and the
    // Options say there is no speech engine. Set before the menu is used;
    // it is set up from the settings.
    void setSpeech(Speech* speech);
    // Calls the turns the flow confirms.
    void listenTo(MatchFlow* flow);
    // The Options menu's items, in one block: "Call Scores", "Caller
    // Voice...", the note when the caller cannot speak, and "Sound Effects".
    void addMenuItems(QMenu* options);

    Caller& caller() { return *m_caller; }
    CallerVoiceDialog* dialog() const { return m_dialog; }
    void showDialog();

    struct Items {
        QAction* callScores;
        QAction* voice;
        QAction* unavailable;
        QAction* soundEffects;
    };
    Items items() const { return {m_callScores, m_voiceAction, m_unavailable, m_soundEffects}; }

private:
    void showState();

    Sounds& m_sounds;
    QWidget* m_window;
    std::unique_ptr<Caller> m_caller;
    QPointer<CallerVoiceDialog> m_dialog;
    QAction* m_callScores = nullptr;
    QAction* m_voiceAction = nullptr;
    QAction* m_unavailable = nullptr;
    QAction* m_soundEffects = nullptr;
};

} // namespace tavlo
