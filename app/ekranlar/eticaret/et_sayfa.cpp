/*
 * Builds the shared page frame of the catalogue and stock screens and fills or empties the place
 * of its error card.
 */
#include "app/ekranlar/eticaret/et_sayfa.h"

#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

EtSayfa etSayfa(const QString &ad) {
    EtSayfa s;
    s.kaydirma = dpxDikeyKaydirma();
    s.kaydirma->setObjectName(ad);
    auto *sayfa = new QWidget;
    s.duzen = dpxDikeyDuzen(sayfa, 12, {0, 0, 0, 18});
    s.bekleme = new DpxDonenSimge(20, Tema::Palet::mavi600);
    s.duzen->addWidget(s.bekleme, 0, Qt::AlignHCenter);
    s.hataKarti = new QWidget;
    s.duzen->addWidget(s.hataKarti);
    // The scroll area takes ownership of the page, and with it of the column, spinner and card
    // place.
    s.kaydirma->setWidget(sayfa);
    return s;
}

void etHataKartiKoy(QWidget *yer, std::exception_ptr hata, const QString &dugmeAdi,
                    std::function<void()> tekrar) {
    // Direct children only: deleting one deletes its own children too, so a recursive list would
    // hold pointers already freed.
    qDeleteAll(yer->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    if (!hata)
        return;
    // The layout is not a widget and outlives the clearing above, so a later failure finds it and
    // uses it again.
    if (!yer->layout())
        (new QVBoxLayout(yer))->setContentsMargins(0, 0, 0, 0);
    auto *dugme = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = std::move(tekrar)});
    dugme->setObjectName(dugmeAdi);
    yer->layout()->addWidget(
        new DpxBos({.simge = Ikon{0xf071}, .baslik = etHataMetni(std::move(hata)), .eylemler = {dugme}}));
}

} // namespace tarvix
