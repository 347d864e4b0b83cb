/*
 * Shows one month with buttons for its neighbours and for today's month, but leaves the choice to
 * the owner: a click works out the target month and passes it to the degisti callback. The title
 * moves only when the owner answers with ayAyarla. Both that call and the constructor end in ciz,
 * which sets title, enabled states and click actions together from ayar_.
 */
#include "app/ekranlar/dijital/plan/dj_plan_ay_secici.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace tarvix {

namespace {

constexpr Ikon kSol{0xf053}, kSag{0xf054};

} // namespace

DjPlanAySecici::DjPlanAySecici(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("djPlanAySecici"));
    auto *yatay = dpxYatayDuzen(this, 6);
    const QPointer<DjPlanAySecici> ben(this);
    onceki_ = new DjPlanIkonDugme(kSol, ayar_.oncekiIpucu, {}, false, 28, this);
    onceki_->setObjectName(QStringLiteral("oncekiAy"));
    yatay->addWidget(onceki_);
    baslik_ = new QLabel(this);
    baslik_->setObjectName(QStringLiteral("ayBasligi"));
    baslik_->setAlignment(Qt::AlignCenter);
    baslik_->setFont(dpxYazi(14, QFont::Bold));
    baslik_->setFixedWidth(ayar_.baslikGenisligi);
    baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    yatay->addWidget(baslik_);
    sonraki_ = new DjPlanIkonDugme(kSag, ayar_.sonrakiIpucu, {}, false, 28, this);
    sonraki_->setObjectName(QStringLiteral("sonrakiAy"));
    yatay->addWidget(sonraki_);
    buAy_ = new DpxDugme({.etiket = QStringLiteral("Bu ay"), .ic = {10, 5, 10, 5}}, this);
    buAy_->setObjectName(QStringLiteral("buAy"));
    yatay->addWidget(buAy_);
    // Comes last because ciz uses the label and all three buttons, which were made without an
    // action until now.
    ciz();
}

QString DjPlanAySecici::baslik() const {
    return baslik_->text();
}

void DjPlanAySecici::ayAyarla(const QString &ay) {
    ayar_.ay = ay;
    ciz();
}

void DjPlanAySecici::git(const QString &ay) {
    if (ayar_.degisti) {
        // The local copy keeps the function alive while it runs, even if the callback deletes this
        // row and ayar_ with it.
        const auto d = ayar_.degisti; // it may rebuild the row
        d(ay);
    }
}

void DjPlanAySecici::ciz() {
    baslik_->setText(dijital::ayBasligi(ayar_.ay));
    const bool acik = static_cast<bool>(ayar_.degisti);
    const QPointer<DjPlanAySecici> ben(this);
    // Worked out once per drawing; the "Bu ay" action below keeps this value, while the arrows
    // read ayar_.ay when clicked.
    const QString buAy = djBuAy(std::nullopt, ayar_.bugun);
    onceki_->setEnabled(acik);
    sonraki_->setEnabled(acik);
    onceki_->eylemAyarla(acik ? std::function<void()>([ben] {
        if (ben)
            ben->git(djAyKaydir(ben->ayar_.ay, -1, ben->ayar_.bugun));
    })
                              : std::function<void()>());
    sonraki_->eylemAyarla(acik ? std::function<void()>([ben] {
        if (ben)
            ben->git(djAyKaydir(ben->ayar_.ay, 1, ben->ayar_.bugun));
    })
                               : std::function<void()>());
    // A shift of 0 passes the shown month through the same helper as the arrows, so the comparison
    // does not rest on the raw string the owner gave.
    const bool buAyda = djAyKaydir(ayar_.ay, 0, ayar_.bugun) == buAy;
    buAy_->setEnabled(acik && !buAyda);
    buAy_->setEylem(acik && !buAyda ? std::function<void()>([ben, buAy] {
        if (ben)
            ben->git(buAy);
    })
                                    : std::function<void()>());
}

} // namespace tarvix
