#pragma once

// The kit's confirmation box laid over a window ("Kaydedilmemiş değişiklikler var…" when an
// editor window closes dirty), as a test meets it: the one shown under kok, and a press on one of
// its buttons ("vazgec" keeps the window, "onay" lets it go).

#include "tests/destek/tiklama.h"

#include <QWidget>

namespace tarvix::test {

inline QWidget *gorunenSoru(QWidget *kok) {
    for (QWidget *w : kok->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
        if (w->isVisible())
            return w;
    return nullptr;
}

[[nodiscard]] inline bool soruyaBas(QWidget *kok, const char *dugme) {
    QWidget *soru = gorunenSoru(kok);
    return soru && tiklandi(soru->findChild<QWidget *>(QLatin1String(dugme)));
}

} // namespace tarvix::test
