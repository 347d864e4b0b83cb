#pragma once

// The kit's confirmation box laid over a window ("Kaydedilmemiş değişiklikler var…" when an
// editor window closes dirty), as a test meets it: the one shown under kok, and a press on one of
// its buttons ("vazgec" keeps the window, "onay" lets it go).

#include "tests/destek/sanitizer_altinda.h"
#include "tests/destek/tiklama.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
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
    // The question's answer reaches the guard once its box is gone: a few turns of the loop,
    // several times as long under the sanitizers on a loaded machine.
    QTest::qWait(50 * sanitizerKati(4));
    kapat();
    if (!QTest::qWaitFor([&] { return gorunenSoru(kok) != nullptr; }, 3000))
        return QStringLiteral("ikinci kapatmada soru gelmedi");
    if (!soruyaBas(kok, "onay") || !QTest::qWaitFor(gitti, 3000))
        return QStringLiteral("onaydan sonra pencere gitmedi");
    return {};
}

// An editor window's way out as its user takes it: yol is "esc" (pressed in alan, a line or text
// edit) or the name of
// one of the window's buttons ("kapat" for ×, "vazgec"). With nothing typed the window must go at
// once without a question; with metin typed into alan it must ask, keep the window and the input
// on "Vazgeç", and go once the user agrees. kapandi: the opener got its answer. Empty when so,
// else the step that failed.
inline QString alanMetni(const QWidget *alan) {
    if (const auto *satir = qobject_cast<const QLineEdit *>(alan))
        return satir->text();
    if (const auto *metin = qobject_cast<const QPlainTextEdit *>(alan))
        return metin->toPlainText();
    return {};
}

[[nodiscard]] inline QString pencereKapanisiniDene(QWidget *kok, QWidget *pencere, QWidget *alan,
                                                   const QString &metin, const QString &yol,
                                                   const std::function<bool()> &kapandi) {
    const QPointer<QWidget> p(pencere);
    const QPointer<QWidget> a(alan);
    if (!p || !a)
        return QStringLiteral("pencere ya da alan yok");
    if (!metin.isEmpty()) {
        a->setFocus();
        QTest::keyClicks(a, metin);
    }
    bool dugmeVar = true;
    const auto kapat = [&] {
        if (yol == u"esc") {
            if (a)
                QTest::keyClick(a, Qt::Key_Escape);
        } else if (!p || !tiklandi(p->findChild<QWidget *>(yol))) {
            dugmeVar = false;
        }
    };
    if (metin.isEmpty()) {
        kapat();
        if (!dugmeVar)
            return QStringLiteral("düğme yok: ") + yol;
        if (!QTest::qWaitFor(kapandi, 3000))
            return QStringLiteral("dokunulmamış pencere kapanmadı");
        if (gorunenSoru(kok))
            return QStringLiteral("dokunulmamış pencere sordu");
        return {};
    }
    const QString hata = ayrilmaSorusunuDene(
        kok, kapat, [&] { return p && p->isVisible() && !kapandi() && a && alanMetni(a).contains(metin); },
        kapandi);
    return dugmeVar ? hata : QStringLiteral("düğme yok: ") + yol;
}

} // namespace tarvix::test
