#pragma once

// What the invoice tests read off a window: the toasts shown over it, and the plain question
// (fatOnayIste) open over a dialog, with a way to answer it.

#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/toast_katmani.h"

#include <QStringList>
#include <QWidget>

namespace tarvix::test {

// "message|second line" of each toast over w.
inline QStringList fatToastlar(const QWidget &w) {
    QStringList l;
    for (const ToastKarti *k : w.findChildren<ToastKarti *>())
        l << k->toast().mesaj + u'|' + k->toast().alt;
    return l;
}

// The question open over the window, or null.
inline FatPencereKabugu *fatSoru(const QWidget &pencere) {
    for (FatPencereKabugu *k : pencere.findChildren<FatPencereKabugu *>(QStringLiteral("fat-onay")))
        if (k->isVisible())
            return k;
    return nullptr;
}

// Presses the question's button of that label.
inline void fatSoruyuYanitla(const QWidget &pencere, const QString &etiket) {
    if (FatPencereKabugu *k = fatSoru(pencere))
        for (DpxDugme *b : k->findChildren<DpxDugme *>())
            if (b->etiket() == etiket)
                b->click();
}

} // namespace tarvix::test
