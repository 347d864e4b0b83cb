#pragma once

// An accounting window opened over a shown screen, signed in on the stand-in: the window's body
// once it shows, the result its opener gave, and whether the window wrote anything.

#include "tests/destek/demo_oturumu.h"

#include <QWidget>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix::test {

struct MhPencereOrtami {
    using Acici = std::function<QCoro::Task<bool>(QWidget *baglam, Kapsayici &oturum)>;

    DemoOturumu d;
    QWidget ana;
    std::optional<bool> sonuc;
    qsizetype once = 0;

    bool kur(qint64 kullanici) {
        if (!d.kur(kullanici))
            return false;
        ana.resize(1000, 760);
        ana.show();
        return QTest::qWaitForWindowExposed(&ana);
    }

    // Opens the window through acici; its body of type Govde once it shows, else none.
    template <class Govde> Govde *ac(Acici acici) {
        calistir(this, std::move(acici));
        Govde *govde = nullptr;
        const bool gorundu =
            QTest::qWaitFor([&] { return (govde = ana.findChild<Govde *>()) && govde->isVisible(); }, 5000);
        once = d.istekler.size();
        return gorundu ? govde : nullptr;
    }

    // No write went out since the window showed.
    bool yazmadi() const {
        for (qsizetype i = once; i < d.istekler.size(); ++i)
            if (d.istekler.at(i).startsWith(QStringLiteral("POST")))
                return false;
        return true;
    }

private:
    static QCoro::Task<> calistir(MhPencereOrtami *o, Acici acici) {
        const bool tamam = co_await acici(&o->ana, *o->d.oturum);
        o->sonuc = tamam;
    }
};

} // namespace tarvix::test
