/*
 * Joins the tab chips, the list card and the list controller into one screen for its subclasses. A
 * chip or a refresh goes to the controller, its degisti signal leads back to ciz, and ciz draws
 * everything from the controller's state. Until kur has run there is no controller, and the
 * getters answer with the first tab, no list and loading.
 */
#include "app/ekranlar/satis_emri/se_liste_temeli.h"

#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/ekranlar/satis_emri/se_liste_denetleyici.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

SeListeTemeli::SeListeTemeli(Kapsayici &kapsayici, QString sekme, QList<Sekme> sekmeler, QWidget *ust)
    : DpxListeEkrani(ust), kapsayici_(kapsayici), ilkSekme_(std::move(sekme)), tanim_(std::move(sekmeler)) {}

SeListeTemeli::~SeListeTemeli() = default;

// Must be called from the subclass's constructor body: it uses sutunlar, tabloGenisligi and,
// through ciz, bosMetni, which have no implementation yet while this class's own constructor runs.
void SeListeTemeli::kur(QWidget *baslik) {
    baslikKoy(baslik);
    // Made here, once the screen is whole: its reads go through the screen's own oku.
    SatisEmriIstemci *istemci = &satisEmriIstemciProvider(kapsayici_);
    denetleyici_ = new SeListeDenetleyici([this, istemci](QString s) { return oku(*istemci, std::move(s)); },
                                          ilkSekme_, this);

    kart_ = new DpxListeKarti(sutunlar(), tabloGenisligi());
    kart_->tablo()->setObjectName(QStringLiteral("se-tablo"));
    QPointer<SeListeTemeli> ben(this);
    sekmeler_ = new SeSekmeler(sekme(), sekmeListesi(), [ben](const QString &anahtar) {
        if (ben)
            ben->sekmeSec(anahtar);
    });
    auto *cipler = new QWidget;
    auto *cd = dpxDikeyDuzen(cipler, -1, {16, 16, 16, 0});
    cd->addWidget(sekmeler_);
    kart_->ustKoy(cipler);
    kart_->govdeKenariAyarla(QMargins(16, 12, 16, 16));
    kartKoy(kart_);
    tazelemeAyarla([ben] {
        if (ben)
            ben->yukle();
    });
    // The signal reports later changes only, so the state reached by now is drawn once by hand.
    connect(denetleyici_, &SeListeDenetleyici::degisti, this, &SeListeTemeli::ciz);
    ciz();
}

const QString &SeListeTemeli::sekme() const {
    return denetleyici_ ? denetleyici_->sorgu() : ilkSekme_;
}

const std::optional<SatisEmriListesi> &SeListeTemeli::liste() const {
    // The getter returns a reference, so it needs a lasting empty value to refer to before the
    // controller exists.
    static const std::optional<SatisEmriListesi> yok;
    return denetleyici_ ? denetleyici_->sonSayfa() : yok;
}

bool SeListeTemeli::yukleniyor() const {
    return !denetleyici_ || denetleyici_->yukleniyor();
}

QString SeListeTemeli::hata() const {
    if (!denetleyici_)
        return {};
    std::exception_ptr h = denetleyici_->hata();
    if (!h)
        h = denetleyici_->yenilemeHatasi();
    return h ? seHataMetni(h) : QString();
}

DpxTablo *SeListeTemeli::tablo() const {
    return kart_ ? kart_->gosterilenTablo() : nullptr;
}

QList<SeSekmeler::Sekme> SeListeTemeli::sekmeListesi() const {
    QList<SeSekmeler::Sekme> l;
    // The counts of all chips come from the last page read, whichever tab it was for; before the
    // first answer they are 0.
    for (const Sekme &s : tanim_)
        l.append({s.anahtar, s.baslik, liste() ? liste()->say(s.durumlar) : 0});
    return l;
}

void SeListeTemeli::sekmeSec(const QString &anahtar) {
    // The chosen chip again reads its tab again.
    if (anahtar == sekme())
        yukle();
    else if (denetleyici_)
        denetleyici_->filtrele(anahtar);
}

QList<DpxSutun> SeListeTemeli::olculenSutunlar(const QList<qreal> &) const {
    return sutunlar();
}

void SeListeTemeli::yukle() {
    if (denetleyici_)
        denetleyici_->tazele();
}

void SeListeTemeli::ciz() {
    if (!kart_)
        return;
    const SeListeDenetleyici &d = *denetleyici_;
    sekmeler_->ayarla(sekme(), sekmeListesi());
    // The thin line is for a read that runs over a page already shown; a first read has no page
    // and is left to the card.
    yenileniyorAyarla(d.yukleniyor() && d.sonSayfa());
    kart_->ayarla(listeGorunumu(*denetleyici_, {.hataMetni = seHataMetni,
                                                .bos = {.simge = Ikon{0xf01c}, .metin = bosMetni()},
                                                .bosAdi = QStringLiteral("se-bos")}));
    // The lines below use sonSayfa without a test, so they rely on the card being in its list
    // state only when a page exists.
    if (kart_->hal() != DpxListeKarti::Hal::liste)
        return;
    QList<DpxSatir> satirlar;
    for (const SatisEmri &e : d.sonSayfa()->emirler)
        satirlar.append(satir(e));
    DpxTablo *t = kart_->tablo();
    // The columns are set again only when the needed widths differ from those last used, and
    // before the rows go in. A read that brings the same widths leaves them alone.
    if (QList<qreal> olculen = dpxSutunIhtiyaclari(*t, satirlar); olculen != olculenler_) {
        olculenler_ = std::move(olculen);
        t->sutunlariAyarla(olculenSutunlar(olculenler_));
    }
    t->satirlariAyarla(std::move(satirlar));
}

} // namespace tarvix
