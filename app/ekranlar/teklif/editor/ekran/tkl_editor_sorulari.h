#pragma once

// The editor's questions and toasts in one place, so its flows run the same in a window and under
// a test that records them. The defaults are the kit's confirmation, the status note dialog and
// the toast.

#include "app/kit/dpx_onay.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

struct TklEditorSorulari {
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar)>
        onay{};
    std::function<QCoro::Task<std::optional<QString>>(QWidget *baglam, QString eski, QString yeni)>
        durumNotu{};
    std::function<void(QWidget *baglam, QString mesaj, QString alt, bool hata)> bildirim{};

    // The kit's dialogs and toast.
    static TklEditorSorulari varsayilan();
};

} // namespace tarvix
