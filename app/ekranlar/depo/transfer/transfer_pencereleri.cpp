/*
 * Gathers source, target, date and description for a new transfer and opens it through the
 * transfer client. The selectors write each choice into optional ids, which kaydet() checks before
 * passing yaz() a request along with the text from girdi(). The date box, busy state and error
 * display come from the base class, and yeniTransferPenceresi() puts the body in the shared dialog
 * with kaydet() as its action.
 */
#include "app/ekranlar/depo/transfer/transfer_pencereleri.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_secenekleri.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_duzen.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

YeniTransferGovdesi::YeniTransferGovdesi(Kapsayici &oturum, QList<IdAd> depolar, Sorular sorular,
                                         QWidget *ust)
    : YeniKayitGovdesi(oturum, std::move(sorular), QStringLiteral("Transfer tarihi"), ust) {
    setObjectName(QStringLiteral("yeniTransfer"));
    // Warehouses 4, 7, 9 start as source 4 and target 7. A single warehouse leaves the target
    // empty, and kaydet() refuses it if picked for both sides.
    if (!depolar.isEmpty())
        cikis_ = depolar.first().id;
    if (depolar.size() >= 2)
        hedef_ = depolar.at(1).id;
    auto *d = dpxDikeyDuzen(this, 14);
    const QList<DpxSecenek<qint64>> secenekler = depoSecenekleri(depolar);
    cikisSecici_ = new DpxSecici<qint64>(cikis_, secenekler, [this](const qint64 &id) { cikis_ = id; });
    cikisSecici_->setObjectName(QStringLiteral("cikisDeposu"));
    hedefSecici_ = new DpxSecici<qint64>(hedef_, secenekler, [this](const qint64 &id) { hedef_ = id; });
    hedefSecici_->setObjectName(QStringLiteral("hedefDeposu"));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Çıkış Deposu"), true, cikisSecici_),
                              new DpxAlan(QStringLiteral("Hedef Depo"), true, hedefSecici_)));
    d->addWidget(
        new DpxAlan(QStringLiteral("Transfer Tarihi"), false, tarihKutusu(QStringLiteral("transferTarihi"))));
    aciklama_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: Şube stok takviyesi")});
    aciklama_->setObjectName(QStringLiteral("transferAciklama"));
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_,
                             QStringLiteral("Sevkiyat açıldıktan sonra ürünleri okutarak ekleyeceksiniz.")));
}

// Sets the field as well as the selector, because kaydet() and girdi() read only the field.
void YeniTransferGovdesi::cikisAyarla(qint64 id) {
    cikis_ = id;
    cikisSecici_->setDeger(id);
}

void YeniTransferGovdesi::hedefAyarla(qint64 id) {
    hedef_ = id;
    hedefSecici_->setDeger(id);
}

QCoro::Task<> YeniTransferGovdesi::kaydet() {
    if (mesgul())
        co_return;
    if (!cikis_ || !hedef_) {
        hataGoster(QStringLiteral("Depo seçilmedi"), QStringLiteral("Çıkış ve hedef deposunu seçin."));
        co_return;
    }
    if (*cikis_ == *hedef_) {
        hataGoster(QStringLiteral("Aynı depo seçilemez"),
                   QStringLiteral("Çıkış ve hedef depo farklı olmalı."));
        co_return;
    }
    // The request captures these copies by value, so edits made in the form while yaz() is awaited
    // can't alter what is sent.
    const QString aciklama = aciklama_->metin().trimmed();
    const QString gun = tarih().toString(QStringLiteral("yyyy-MM-dd"));
    const qint64 cikis = *cikis_;
    const qint64 hedef = *hedef_;
    Yazici yazici = [aciklama, cikis, hedef, gun](Kapsayici &oturum, QString kimlik) {
        return depoTransferIstemciProvider(oturum).transferAc(aciklama, cikis, hedef, gun, std::move(kimlik));
    };
    co_await yaz(girdi(), std::move(yazici));
}

// Source 3 with no target begins "3||". The description is trimmed as in the request, so outer
// spaces don't count as new input, and it comes last so that a '|' typed in it can't shift the
// other fields.
QString YeniTransferGovdesi::girdi() const {
    const auto id = [](std::optional<qint64> d) {
        return d ? QString::number(*d) : QString();
    };
    return id(cikis_) + u'|' + id(hedef_) + u'|' + tarih().toString(QStringLiteral("yyyy-MM-dd")) + u'|' +
           aciklama_->metin().trimmed();
}

QCoro::Task<std::optional<qint64>> yeniTransferPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                         QList<IdAd> depolar) {
    auto *govde = new YeniTransferGovdesi(oturum, std::move(depolar));
    return yeniKayitPenceresi(baglam, govde, &YeniTransferGovdesi::kaydet, QStringLiteral("Yeni Transfer"),
                              500, QStringLiteral("Transferi Aç"));
}

} // namespace tarvix
