#pragma once

#include "board/geometry.h"
#include "store/database.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sqlite3.h>

namespace tavlo {

// Steps through the rows of one statement of four columns (target number,
// target ring, x, y) with the player's id bound, by the engine's own
// interface where the driver hands it out, which spares a value object per
// column and row. False when that cannot be done, or on failure, or when
// stop says so.
template<typename Add>
bool eachEngineRow(Database& db, const QString& sql, int playerId, const std::function<bool()>& stop, Add add)
{
    constexpr int rowsBetweenLooks = 4096;
    if (sqlite3* handle = engineHandle(db.connection())) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(statement, 1, playerId);
            int step = SQLITE_ROW;
            for (int row = 1; (step = sqlite3_step(statement)) == SQLITE_ROW; ++row) {
                add(sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                    BoardPoint{sqlite3_column_double(statement, 2), sqlite3_column_double(statement, 3)});
                if (row % rowsBetweenLooks == 0 && stop && stop()) {
                    sqlite3_finalize(statement);
                    return false;
                }
            }
            sqlite3_finalize(statement);
            if (step == SQLITE_DONE)
                return true;
        }
    }
    return false;
}

} // namespace tavlo
