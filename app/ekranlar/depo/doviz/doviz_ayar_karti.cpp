/*
 * Builds the settings form from one loaded page and turns the user's edits back into a single
 * settings map. The two selectors write their choice into kurTuru_ and yuvarlama_ as it is made,
 * while the text fields are read only when girdi() gathers everything for kaydet(). elle_ ties
 * each currency's switch to its rate field. The locks are derived in one place, kilitleriAyarla(),
 * from mesgul_, the actions the card was given and each row's acik, so a change to any of these
 * has to be followed by that call. A reload enters through sayfaAyarla(), which leaves the edits
 * alone.
 */
#include "app/ekranlar/depo/doviz/doviz_ayar_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/doviz/doviz_kartlari.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_secici.h"

#include <QBoxLayout>
#include <QLabel>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Stacks a label, the input and, when yardim is not empty, a wrapped help line. The widget has no
// parent until the caller adds it to a layout.
QWidget *alan(const QString &baslik, QWidget *girdi, const QString &yardim = {}) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 5);
    d->addWidget(new DpxEtiket(baslik));
    d->addWidget(girdi);
    if (!yardim.isEmpty()) {
        auto *l = depoEtiket(yardim, 11, QFont::Normal, P::gri500);
        l->setWordWrap(true);
        d->addWidget(l);
    }
    return w;
}

QString senkronMetni(const DovizAyari &a) {
    QString metin = QStringLiteral("Son senkron: ") + dovizTarihSaat(a.sonSenkronAt);
    if (!a.sonSenkronOzet.isEmpty())
        metin += u'\n' + a.sonSenkronOzet;
    return metin;
}

} // namespace

// Joins the five saved values the form edits, for example a margin of 2.5 and a brake of 5 as
// "kind|2.5|rounding|5|rates". The automatic switch and the last sync are left out because
// sayfaAyarla() updates them in place; with them in, a mere sync would count as new settings and
// cost the user the typed text.
QString DovizAyarKarti::kimlik(const DovizAyari &a) {
    return QStringList{a.kurTuru, QString::number(a.marjYuzde, 'g', 12), a.yuvarlama,
                       QString::number(a.frenEsikYuzde, 'g', 12), a.elleKurlar.anahtar()}
        .join(u'|');
}

// The parameter eylemler is moved from in the initialiser list, so the body must use eylemler_.
// The page is read only during construction; what is needed later is copied into members.
DovizAyarKarti::DovizAyarKarti(const DovizSayfasi &sayfa, bool mesgul, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)), tcmbSon_(sayfa.tcmbSon), kurTuru_(sayfa.ayar.kurTuru),
      yuvarlama_(sayfa.ayar.yuvarlama), mesgul_(mesgul) {
    setObjectName(QStringLiteral("dovizAyarKarti"));
    const DovizAyari &a = sayfa.ayar;
    auto *kok = dpxDikeyDuzen(this);
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 14, {16, 12, 16, 16});

    auto *otoSatir = dpxYatayDuzen(nullptr, 10);
    auto *otoYazi = dpxDikeyDuzen(nullptr, 2);
    otoYazi->addWidget(depoEtiket(QStringLiteral("Otomatik güncelleme"), 13, QFont::DemiBold, P::gri900));
    auto *otoAciklama = depoEtiket(
        QStringLiteral("Her iş günü TCMB bülteninden sonra (15:35) site fiyatları yeni kurla güncellenir."),
        11.5, QFont::Normal, P::gri500);
    otoAciklama->setWordWrap(true);
    otoYazi->addWidget(otoAciklama);
    otoSatir->addLayout(otoYazi, 1);
    // The action may be empty; kilitleriAyarla() then keeps the switch locked.
    otomatik_ = new DpxAnahtar(a.otomatik, eylemler_.otomatik);
    otomatik_->setObjectName(QStringLiteral("otomatikAnahtari"));
    otoSatir->addWidget(otomatik_, 0, Qt::AlignTop);
    d->addLayout(otoSatir);

    // A kind's entry names the bulletin's dollar rate of that kind, when there is one.
    QList<DpxSecenek<QString>> turler;
    for (const DovizSecenegi &t : sayfa.kurTurleri) {
        QString etiket = t.ad;
        for (const BultenSatiri &b : sayfa.bulten)
            if (b.tur == t.deger)
                if (const std::optional<double> usd = b.kurlar.kur(QStringLiteral("USD")))
                    etiket += QStringLiteral(" (USD ") + sayiTr(*usd, 4) + u')';
        turler.append({t.deger, etiket});
    }
    // Choosing an entry only records it in the member; nothing is sent before kaydet().
    kurTuruSecici_ =
        new DpxSecici<QString>(kurTuru_, std::move(turler), [this](const QString &v) { kurTuru_ = v; });
    kurTuruSecici_->setObjectName(QStringLiteral("kurTuru"));
    d->addWidget(alan(QStringLiteral("Kur Türü"), kurTuruSecici_));

    auto *ikili = dpxYatayDuzen(nullptr, 10);
    // The field holds plain text. It is parsed when dovizAyarHaritasi() builds the map, so a
    // half-typed number raises nothing here.
    marj_ = new DpxGirdi({.metin = dovizSade(a.marjYuzde), .sayisal = true});
    marj_->setObjectName(QStringLiteral("marj"));
    ikili->addWidget(alan(QStringLiteral("Marj (%)"), marj_), 1);
    QList<DpxSecenek<QString>> yuvarlamalar;
    for (const DovizSecenegi &y : sayfa.yuvarlamalar)
        yuvarlamalar.append({y.deger, y.ad});
    yuvarlamaSecici_ = new DpxSecici<QString>(yuvarlama_, std::move(yuvarlamalar),
                                              [this](const QString &v) { yuvarlama_ = v; });
    yuvarlamaSecici_->setObjectName(QStringLiteral("yuvarlama"));
    ikili->addWidget(alan(QStringLiteral("Yuvarlama"), yuvarlamaSecici_), 1);
    d->addLayout(ikili);

    fren_ = new DpxGirdi({.metin = dovizSade(a.frenEsikYuzde), .sayisal = true});
    fren_->setObjectName(QStringLiteral("frenEsigi"));
    d->addWidget(
        alan(QStringLiteral("Kur Sıçraması Freni (%)"), fren_,
             QStringLiteral(
                 "Kur, son uygulanan kura göre bu oranı aşarsa fiyatlar onayınızı bekler. 0 = kapalı.")));

    d->addWidget(new DpxEtiket(QStringLiteral("Elle Sabitlenen Kur")));
    // One row for each code the page lists. girdi() reads the rows, so a code outside this list
    // does not reach the settings map.
    for (const QString &kod : sayfa.kodlar) {
        Elle e;
        e.kod = kod;
        e.acik = a.elleKurlar.var(kod);
        const std::optional<double> elle = a.elleKurlar.kur(kod);
        const std::optional<double> tcmb = sayfa.tcmbSon.kur(kod);
        auto *satir = dpxYatayDuzen(nullptr, 10);
        // kod is captured by value because the loop's reference is gone when the switch is used.
        // The row is then looked up by code rather than by address, since elle_ stores copies and
        // may move them as it grows.
        e.anahtar = new DpxAnahtar(e.acik, [this, kod](bool acik) { elleAyarla(kod, acik); });
        e.anahtar->setObjectName(QStringLiteral("elle_") + kod);
        satir->addWidget(e.anahtar);
        auto *kodEtiketi = depoEtiket(kod, 12.5, QFont::Bold, P::gri900);
        kodEtiketi->setFixedWidth(40);
        satir->addWidget(kodEtiketi);
        // The saved manual rate is the text, while the bulletin's rate is only the placeholder. A
        // placeholder is not part of metin(), so a rate merely hinted at is not sent as if it had
        // been typed.
        e.girdi = new DpxGirdi({.metin = elle ? sayiTr(*elle, 4) : QString(),
                                .ipucu = tcmb ? sayiTr(*tcmb, 4) : QStringLiteral("Kur"),
                                .sayisal = true,
                                .sonEk = depoEtiket(QStringLiteral("₺"), 12, QFont::Normal, P::gri500)});
        e.girdi->setObjectName(QStringLiteral("elleKur_") + kod);
        satir->addWidget(e.girdi, 1);
        d->addLayout(satir);
        // Appended once both pointers are set, as the list takes a copy of e.
        elle_.append(e);
    }
    auto *not_ = depoEtiket(QStringLiteral("Elle girilen kur TCMB'nin yerine, marj eklenmeden kullanılır."),
                            11, QFont::Normal, P::gri500);
    not_->setWordWrap(true);
    d->addWidget(not_);

    // Without a save action no button is made and kaydet_ stays null, which is why
    // kilitleriAyarla() tests it.
    if (eylemler_.kaydet) {
        kaydet_ = new DpxDugme({.etiket = QStringLiteral("Ayarları Kaydet"),
                                .simge = Ikon{0xf0c7},
                                .birincil = true,
                                .eylem = [this] {
                                    kaydet();
                                }});
        kaydet_->setObjectName(QStringLiteral("ayarKaydet"));
        d->addWidget(kaydet_);
    }
    senkron_ = depoEtiket(senkronMetni(a), 11, QFont::Normal, P::gri500);
    senkron_->setObjectName(QStringLiteral("senkronSatiri"));
    senkron_->setWordWrap(true);
    d->addWidget(senkron_);

    auto *k = new DpxKart(
        new DpxKartBasligi(Ikon{0xf013}, QColor::fromRgba(P::gri600), QStringLiteral("Kur Ayarları")), govde);
    kok->addWidget(k);
    // Comes last because it reaches into the widgets and rows made above.
    kilitleriAyarla();
}

DovizAyarKarti::~DovizAyarKarti() = default;

// tcmbSon_ is renewed too, so a manual rate switched on after the reload starts from the new
// bulletin.
void DovizAyarKarti::sayfaAyarla(const DovizSayfasi &sayfa) {
    otomatik_->setDeger(sayfa.ayar.otomatik);
    senkron_->setText(senkronMetni(sayfa.ayar));
    tcmbSon_ = sayfa.tcmbSon;
}

void DovizAyarKarti::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    kilitleriAyarla();
}

// Being busy does not make the form read-only: saltOkunur() depends only on the save action, so
// the user can go on typing during a request, while the automatic switch and the save button are
// held.
void DovizAyarKarti::kilitleriAyarla() {
    const bool salt = saltOkunur();
    // This switch has its own action and does not depend on the save action, so it can stay usable
    // on a card that cannot save.
    otomatik_->setKilitli(mesgul_ || !eylemler_.otomatik);
    kurTuruSecici_->setEnabled(!salt);
    yuvarlamaSecici_->setEnabled(!salt);
    marj_->setSaltOkunur(salt);
    fren_->setSaltOkunur(salt);
    for (const Elle &e : std::as_const(elle_)) {
        e.anahtar->setKilitli(salt);
        // A rate can be typed only while its own switch is on, so with a save action present and
        // acik false the field is still read-only.
        e.girdi->setSaltOkunur(salt || !e.acik);
    }
    // While busy the button is given an empty action; the real one is put back when mesgul_ falls.
    if (kaydet_)
        kaydet_->setEylem(mesgul_ ? std::function<void()>() : std::function<void()>([this] { kaydet(); }));
}

// Runs from the row's switch and can be called from code as well, so it sets the switch itself.
// Turning a rate off leaves its text in the field, but dovizAyarHaritasi() skips the row; turning
// it on again brings the same text back into use. A code without a row changes nothing.
void DovizAyarKarti::elleAyarla(const QString &kod, bool acik) {
    for (Elle &e : elle_) {
        if (e.kod != kod)
            continue;
        e.acik = acik;
        e.anahtar->setDeger(acik);
        // Turned on empty, it starts from the latest bulletin's rate; typed text is kept either way.
        if (acik && e.girdi->metin().trimmed().isEmpty())
            if (const std::optional<double> tcmb = tcmbSon_.kur(kod))
                e.girdi->setMetin(sayiTr(*tcmb, 4));
    }
    kilitleriAyarla();
}

// Gives null for a code that has no row, so callers must check.
DpxGirdi *DovizAyarKarti::elleGirdisi(const QString &kod) const {
    for (const Elle &e : elle_)
        if (e.kod == kod)
            return e.girdi;
    return nullptr;
}

DpxAnahtar *DovizAyarKarti::elleAnahtari(const QString &kod) const {
    for (const Elle &e : elle_)
        if (e.kod == kod)
            return e.anahtar;
    return nullptr;
}

// A snapshot of the raw texts, unparsed. Switched-off rows are included with acik false; dropping
// them is left to dovizAyarHaritasi().
DovizAyarGirdisi DovizAyarKarti::girdi() const {
    DovizAyarGirdisi g{.kurTuru = kurTuru_,
                       .yuvarlama = yuvarlama_,
                       .marj = marj_->metin(),
                       .fren = fren_->metin(),
                       .elle = {}};
    for (const Elle &e : elle_)
        g.elle.append({.kod = e.kod, .acik = e.acik, .metin = e.girdi->metin()});
    return g;
}

void DovizAyarKarti::kaydet() {
    // Public, so it checks for itself rather than rely on the button having no action while busy.
    if (!eylemler_.kaydet || mesgul_)
        return;
    // Called through a local copy: saving can lead the screen to replace this card, and a function
    // stored in eylemler_ would then be destroyed while it runs.
    const auto kaydet = eylemler_.kaydet;
    kaydet(dovizAyarHaritasi(girdi()));
}

} // namespace tarvix
