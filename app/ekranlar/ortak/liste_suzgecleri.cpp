/*
 * Builds the search field and the clear button and ties them to the list through its signals.
 * Typing goes to the list's aramaDegisti(), while Enter and clearing go through virtual methods
 * that the query-aware subclass supplies.
 */
#include "app/ekranlar/ortak/liste_suzgecleri.h"

#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"

#include <QSizePolicy>

namespace tarvix {

ListeSuzgecSatiri::ListeSuzgecSatiri(SayfaliListeTemeli &liste, QWidget *yer, const Arama &arama,
                                     const Temizleme &temizleme)
    : QObject(yer) {
    // The field can outlive the list, so typing checks this pointer first.
    QPointer<SayfaliListeTemeli> bekci(&liste);
    ara_ = new DpxGirdi({.metin = {},
                         .ipucu = arama.ipucu,
                         .onEk = arama.onEk,
                         .degisti =
                             [bekci](const QString &m) {
                                 if (bekci)
                                     bekci->aramaDegisti(m);
                             },
                         .enter =
                             [this] {
                                 // ara_ is read when Enter is pressed, by which time the
                                 // constructor has assigned it.
                                 hemenAra(ara_->metin().trimmed());
                             }},
                        yer);
    ara_->setObjectName(arama.ad);
    ara_->setFixedWidth(arama.genislik);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"),
                             .simge = Ikon{0xf00d},
                             .eylem =
                                 [this] {
                                     temizle();
                                 }},
                            yer);
    temizle_->setObjectName(temizleme.ad);
    if (temizleme.yeriniKoru) {
        QSizePolicy sp = temizle_->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        temizle_->setSizePolicy(sp);
    }
    // The list empties the box when it clears its own filters.
    connect(&liste, &SayfaliListeTemeli::aramaMetni, this, [this](const QString &m) { ara_->setMetin(m); });
    // Visibility is not set here, because suzuluyor() is still pure virtual during this
    // constructor; the subclass makes the first call at the end of its own.
    connect(&liste, &SayfaliListeTemeli::degisti, this, &ListeSuzgecSatiri::temizleyiGoster);
}

ListeSuzgecSatiri::~ListeSuzgecSatiri() = default;

void ListeSuzgecSatiri::aramaMetniniKoy(const QString &metin) {
    ara_->setMetin(metin);
}

void ListeSuzgecSatiri::temizle() {
    ara_->setMetin(QString());
    temizeDon();
    temizleyiGoster();
    // Emitted last, so the screen's handlers run after temizeDon() and the button's update.
    Q_EMIT temizlendi();
}

void ListeSuzgecSatiri::temizleyiGoster() {
    temizle_->setVisible(suzuluyor());
}

} // namespace tarvix
