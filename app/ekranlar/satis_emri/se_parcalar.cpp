/*
 * Builds the small pieces the sales-order screens share. SeSekmeler makes its chips anew at each
 * ayarla and reports a choice through the callback it was given; the free functions each return a
 * new widget or value for the caller to place.
 */
#include "app/ekranlar/satis_emri/se_parcalar.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/satis_emri/se_veri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/sarmali_duzen.h"

#include <QVBoxLayout>

namespace tarvix {

SeSekmeler::SeSekmeler(QString secili, QList<Sekme> sekmeler, std::function<void(const QString &)> secildi,
                       QWidget *ust)
    : QWidget(ust), secildi_(std::move(secildi)) {
    auto *duzen = new SarmaliDuzen(6, 6, false, this);
    duzen->setContentsMargins(0, 0, 0, 0);
    ayarla(secili, sekmeler);
}

// The old chips are deleted at once, so pointers taken earlier from cipler() are no longer valid
// after this call.
void SeSekmeler::ayarla(const QString &secili, const QList<Sekme> &sekmeler) {
    qDeleteAll(cipler_);
    cipler_.clear();
    for (const Sekme &s : sekmeler) {
        const QString anahtar = s.anahtar;
        // The queued report has the chip row as its context object, so Qt drops it if the row is
        // destroyed before it runs.
        auto *cip = new DepoFiltrePili(
            s.baslik + QStringLiteral(" (") + QString::number(s.sayi) + u')', anahtar == secili,
            [this, anahtar] {
                // Reported from a later turn: the owner rebuilds the chips, this one among them.
                QMetaObject::invokeMethod(
                    this, [this, anahtar] { secildi_(anahtar); }, Qt::QueuedConnection);
            },
            {}, this);
        cip->setObjectName(QStringLiteral("se-sekme-") + anahtar);
        layout()->addWidget(cip);
        cipler_.append(cip);
    }
}

QWidget *seHataKutusu(const QString &mesaj, std::function<void()> yenidenDene, QWidget *ust) {
    auto *kutu = new QWidget(ust);
    auto *dizi = dpxDikeyDuzen(kutu, 10, {0, 0, 0, 24});
    auto *bos = new DpxBos(Ikon{0xf071}, mesaj, kutu);
    bos->setObjectName(QStringLiteral("se-hata"));
    dizi->addWidget(bos);
    auto *dugme = new DpxDugme(
        {.etiket = QStringLiteral("Yeniden dene"), .simge = Ikon{0xf2f1}, .eylem = std::move(yenidenDene)},
        kutu);
    dugme->setObjectName(QStringLiteral("se-yeniden-dene"));
    dizi->addWidget(dugme, 0, Qt::AlignHCenter);
    return kutu;
}

DpxPill::Veri seDurumPili(const SatisEmri &emir) {
    // A status code that seDurumRenk does not know still gets a pill, in grey.
    const auto [arka, yazi] = seDurumRenk(emir.durum);
    return {.metin = emir.durumEtiket.isEmpty() ? emir.durum : emir.durumEtiket, .arka = arka, .yazi = yazi};
}

// Two results: the returned card goes into the page, while govde is set to the layout the caller
// then fills with its own widgets.
QWidget *seKart(QVBoxLayout *&govde, QWidget *ust) {
    auto *ic = new QWidget;
    govde = dpxDikeyDuzen(ic, 12, {16, 16, 16, 16});
    return new DpxKart(nullptr, ic, {}, ust);
}

} // namespace tarvix
