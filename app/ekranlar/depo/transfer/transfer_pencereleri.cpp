#include "app/ekranlar/depo/transfer/transfer_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_form_penceresi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_parcalari.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/kit/depo_form.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QString gunMetni(const QDate &gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

YeniTransferGovdesi::YeniTransferGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sorular_(std::move(sorular)), tarih_(QDate::currentDate()) {
    setObjectName(QStringLiteral("yeniTransfer"));
    if (!depolar.isEmpty())
        cikis_ = depolar.first().id;
    if (depolar.size() >= 2)
        hedef_ = depolar.at(1).id;
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(14);
    QList<DpxSecenek<qint64>> secenekler;
    for (const IdAd &dp : depolar)
        secenekler.append({dp.id, dp.ad});
    cikisSecici_ = new DpxSecici<qint64>(cikis_, secenekler, [this](const qint64 &id) { cikis_ = id; });
    cikisSecici_->setObjectName(QStringLiteral("cikisDeposu"));
    hedefSecici_ = new DpxSecici<qint64>(hedef_, secenekler, [this](const qint64 &id) { hedef_ = id; });
    hedefSecici_->setObjectName(QStringLiteral("hedefDeposu"));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Çıkış Deposu"), true, cikisSecici_),
                              new DpxAlan(QStringLiteral("Hedef Depo"), true, hedefSecici_)));
    auto *tarihKutusu = new DepoKutu({.zemin = P::beyaz, .kenar = Tema::alanKenari, .tikla = [this] { tarihSec(); }});
    tarihKutusu->setObjectName(QStringLiteral("transferTarihi"));
    tarihKutusu->setFixedHeight(40);
    auto *tk = new QHBoxLayout(tarihKutusu);
    tk->setContentsMargins(12, 0, 12, 0);
    tk->setSpacing(8);
    tk->addWidget(new IkonEtiketi(Ikon{0xf133}, 12, QColor::fromRgba(P::gri500)));
    tarihMetni_ = depoEtiket(gunMetni(tarih_), 12.8, QFont::Normal, P::gri900);
    tk->addWidget(tarihMetni_, 1);
    d->addWidget(new DpxAlan(QStringLiteral("Transfer Tarihi"), false, tarihKutusu));
    aciklama_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: Şube stok takviyesi")});
    aciklama_->setObjectName(QStringLiteral("transferAciklama"));
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_,
                             QStringLiteral("Sevkiyat açıldıktan sonra ürünleri okutarak ekleyeceksiniz.")));
}

void YeniTransferGovdesi::cikisAyarla(qint64 id) {
    cikis_ = id;
    cikisSecici_->setDeger(id);
}

void YeniTransferGovdesi::hedefAyarla(qint64 id) {
    hedef_ = id;
    hedefSecici_->setDeger(id);
}

void YeniTransferGovdesi::tarihAyarla(const QDate &gun) {
    if (!gun.isValid())
        return;
    tarih_ = gun;
    tarihMetni_->setText(gunMetni(gun));
}

QCoro::Task<> YeniTransferGovdesi::tarihSec() {
    QPointer<YeniTransferGovdesi> ben(this);
    std::optional<QDate> gun;
    if (sorular_.tarih) {
        const auto sor = sorular_.tarih;
        gun = co_await sor(tarih_);
    } else {
        const QDate bugun = QDate::currentDate();
        QString baslik = QStringLiteral("Transfer tarihi");
        gun = co_await depoTarihSor(window(), std::move(baslik), tarih_, depoTarihEnAz(bugun), depoTarihEnFazla(bugun));
    }
    if (ben && gun)
        tarihAyarla(*gun);
}

QCoro::Task<> YeniTransferGovdesi::kaydet() {
    QPointer<YeniTransferGovdesi> ben(this);
    if (mesgul_)
        co_return;
    if (!cikis_ || !hedef_) {
        if (sorular_.hata)
            sorular_.hata(QStringLiteral("Depo seçilmedi"), QStringLiteral("Çıkış ve hedef deposunu seçin."));
        co_return;
    }
    if (*cikis_ == *hedef_) {
        if (sorular_.hata)
            sorular_.hata(QStringLiteral("Aynı depo seçilemez"), QStringLiteral("Çıkış ve hedef depo farklı olmalı."));
        co_return;
    }
    const QString aciklama = aciklama_->metin().trimmed();
    const QString tarih = tarih_.toString(QStringLiteral("yyyy-MM-dd"));
    // The same input after a lost answer goes under the same id: no second transfer.
    QString kimlik =
        kimlik_.al(QString::number(*cikis_) + u'|' + QString::number(*hedef_) + u'|' + tarih + u'|' + aciklama);
    mesgul_ = true;
    if (sorular_.mesgul)
        sorular_.mesgul(true);
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString not_ = aciklama;
    QString gun = tarih;
    std::optional<qint64> id;
    std::exception_ptr hata;
    try {
        id = co_await istemci.transferAc(std::move(not_), *cikis_, *hedef_, std::move(gun), std::move(kimlik));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    mesgul_ = false;
    if (sorular_.mesgul)
        sorular_.mesgul(false);
    kimlik_.sonuc(hata);
    if (!id) {
        if (sorular_.hata)
            sorular_.hata(depoHataMetni(hata), QString());
        co_return;
    }
    if (sorular_.bitti)
        sorular_.bitti(*id);
}

QCoro::Task<std::optional<qint64>> yeniTransferPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar) {
    auto *govde = new YeniTransferGovdesi(oturum, std::move(depolar));
    QPointer<YeniTransferGovdesi> g(govde);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Yeni Transfer");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 500;
    ayar.birincilEtiket = QStringLiteral("Transferi Aç");
    ayar.birincilEylem = [g] {
        if (g)
            g->kaydet();
    };
    std::function<void(DepoFormBaglari)> bagla = [g](DepoFormBaglari b) {
        if (g)
            g->sorularAyarla({.hata = b.hata, .mesgul = b.mesgul, .bitti = [bitti = b.bitti](qint64 id) { bitti(id); }, .tarih = {}});
    };
    const QVariant sonuc = co_await depoFormuAc(baglam, std::move(ayar), std::move(bagla));
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toLongLong();
}

} // namespace tarvix
