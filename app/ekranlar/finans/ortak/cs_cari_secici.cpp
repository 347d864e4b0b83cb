/*
 * Shows one of two faces in the same layout: a search field while id_ is below 1, otherwise a box
 * with the account's name. Both the constructor and ayarla() go through kur(), which discards the
 * current face and builds the one that fits the stored id, name and lock. A pick or a removal only
 * calls degisti_; the face changes when ayarla() is called with the new account.
 */
#include "app/ekranlar/finans/ortak/cs_cari_secici.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

// ---- The account picker ----

CsCariSecici::CsCariSecici(Ara ara, qint64 id, QString ad, Degisti degisti, bool kilitli, QString ipucu,
                           QWidget *ust)
    : QWidget(ust), ara_(std::move(ara)), id_(id), ad_(std::move(ad)), degisti_(std::move(degisti)),
      kilitli_(kilitli), ipucu_(std::move(ipucu)) {
    dpxDikeyDuzen(this);
    kur();
}

void CsCariSecici::ayarla(qint64 id, const QString &ad, bool kilitli) {
    // Equal values must not rebuild, because a new search field would lose the text being typed.
    if (id == id_ && ad == ad_ && kilitli == kilitli_)
        return;
    id_ = id;
    ad_ = ad;
    kilitli_ = kilitli;
    kur();
}

void CsCariSecici::kur() {
    if (arama_) {
        // kur() can run inside a signal of the widget it replaces, as when the remove button's
        // click leads to ayarla(). Deletion therefore waits for the event loop, and hiding takes
        // the old face out of view and out of the layout at once.
        arama_->hide();
        arama_->deleteLater();
        arama_ = nullptr;
    }
    if (kutu_) {
        kutu_->hide();
        kutu_->deleteLater();
        kutu_ = nullptr;
    }
    QPointer<CsCariSecici> ben(this);
    if (id_ < 1) {
        DpxOtomatik<CsCariAday>::Ayar a;
        a.ipucu = ipucu_;
        a.ara = ara_;
        a.satir = [](const CsCariAday &r) {
            return DpxAcSatiri{.baslik = r.ad,
                               .altBaslik = cariTipEtiketi(r.tip) + QStringLiteral(" · ") + crPara(r.bakiye)};
        };
        a.secildi = [ben](const CsCariAday &r) {
            if (!ben)
                return;
            // The field is emptied before the report, because degisti_ may call ayarla() and so
            // replace arama_.
            if (ben->arama_)
                ben->arama_->girdi()->setMetin(QString());
            if (ben->degisti_)
                ben->degisti_(r.id, r.ad);
        };
        a.enAzUzunluk = 2;
        a.bekleme = std::chrono::milliseconds(280);
        a.saltOkunur = kilitli_;
        arama_ = new DpxOtomatik<CsCariAday>(std::move(a), this);
        arama_->setObjectName(QStringLiteral("cariArama"));
        layout()->addWidget(arama_);
        return;
    }
    kutu_ = new QWidget(this);
    kutu_->setObjectName(QStringLiteral("cariKutusu"));
    kutu_->setFixedHeight(38);
    kutu_->setAttribute(Qt::WA_StyledBackground);
    kutu_->setStyleSheet(
        QStringLiteral("#cariKutusu { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::gri200)));
    auto *d = dpxYatayDuzen(kutu_, 8, {10, 0, 6, 0});
    QLabel *simge = dpxDuzEtiket(ikon(0xf007), kutu_);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    d->addWidget(simge);
    // An account without a name is shown by its id: id 42 reads "Cari #42".
    QLabel *ad = dpxDuzEtiket(ad_.isEmpty() ? QStringLiteral("Cari #%1").arg(id_) : ad_, kutu_);
    ad->setObjectName(QStringLiteral("cariAdi"));
    ad->setFont(dpxYazi(13, QFont::DemiBold));
    d->addWidget(ad, 1);
    if (!kilitli_) {
        auto *x = new DpxKapatDugmesi({.ipucu = QStringLiteral("Cariyi kaldır")}, kutu_);
        x->setObjectName(QStringLiteral("cariKaldir"));
        // Removal is reported as id 0 with an empty name, the same pair that makes ayarla() bring
        // the search field back.
        connect(x, &QAbstractButton::clicked, this, [ben] {
            if (ben && ben->degisti_)
                ben->degisti_(0, QString());
        });
        d->addWidget(x);
    }
    layout()->addWidget(kutu_);
}

} // namespace tarvix
