#pragma once

// The kit's confirmation box laid over a window ("Kaydedilmemiş değişiklikler var…" when an
// editor window closes dirty), as a test meets it: the one shown under kok, and a press on one of
// its buttons ("vazgec" keeps the window, "onay" lets it go).

#include "tests/destek/tiklama.h"

#include <QString>
#include <QWidget>

#include <functional>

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

// A dirty editor window's way out, tried whole: kapat must ask, "Vazgeç" must keep the window
// (acik), and asked again, "onay" must let it go (gitti). Empty when so, else the step that failed.
[[nodiscard]] inline QString ayrilmaSorusunuDene(QWidget *kok, const std::function<void()> &kapat,
                                                 const std::function<bool()> &acik,
                                                 const std::function<bool()> &gitti) {
    kapat();
    if (!QTest::qWaitFor([&] { return gorunenSoru(kok) != nullptr; }, 3000))
        return QStringLiteral("kapatınca soru gelmedi");
    if (!soruyaBas(kok, "vazgec") || !QTest::qWaitFor([&] { return !gorunenSoru(kok); }, 3000))
        return QStringLiteral("soru Vazgeç ile kapanmadı");
    if (!acik())
        return QStringLiteral("Vazgeç'ten sonra pencere açık değil");
    // The question's answer reaches the guard once its box is gone.
    QTest::qWait(50);
    kapat();
    if (!QTest::qWaitFor([&] { return gorunenSoru(kok) != nullptr; }, 3000))
        return QStringLiteral("ikinci kapatmada soru gelmedi");
    if (!soruyaBas(kok, "onay") || !QTest::qWaitFor(gitti, 3000))
        return QStringLiteral("onaydan sonra pencere gitmedi");
    return {};
}

} // namespace tarvix::test
