/*
 * Builds the form of the stock movement dialog and opens it in a window. Input goes one way, from
 * the widgets into the controller; its change signal then runs one refresh that copies the
 * controller's state back into the widgets, so the form itself decides nothing about the movement.
 * The controller reaches the user through callbacks given to it at construction. The window's
 * editor state is shared by both: the form registers its fields there for refusals and the
 * controller saves on it, so both are handed that state before the window opens.
 */
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"

#include "app/ekranlar/depo/depo_sayi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/stok_hareketi_denetleyici.h"
#include "app/ekranlar/depo/stok_hareketi_parcalari.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_reddi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/kit/dpx_sayi_satiri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace tarvix {

namespace {

// Both columns get the same stretch, so they share the width equally; without a right widget the
// left one takes the whole row.
QWidget *ikiSutun(QWidget *sol, QWidget *sag, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *d = dpxYatayDuzen(satir, 12);
    // At the top: an error line under one field leaves its neighbour's label where it was.
    d->addWidget(sol, 1, Qt::AlignTop);
    if (sag)
        d->addWidget(sag, 1, Qt::AlignTop);
    return satir;
}

// The input has no parent yet; the caller has to place it in a field or layout that takes it over.
DpxGirdi *girdi(const QString &ipucu, std::function<void(const QString &)> degisti, bool sayisal = false) {
    return new DpxGirdi({.ipucu = ipucu, .sayisal = sayisal, .degisti = std::move(degisti)});
}

QLabel *griYazi(const QString &metin, QRgb renk, QWidget *ust) {
    auto *etiket = dpxDuzEtiket(metin, ust);
    etiket->setWordWrap(true);
    etiket->setFont(dpxYazi(12));
    etiket->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return etiket;
}

// The kit's item has no equality: compared here so that a rebuild does not reset an open list.
bool ayni(const QList<DpxSecenek<qint64>> &a, const QList<DpxSecenek<qint64>> &b) {
    if (a.size() != b.size())
        return false;
    // Compared place by place, so the same entries in another order count as a change and the list
    // is set again.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].deger != b[i].deger || a[i].etiket != b[i].etiket)
            return false;
    return true;
}

// The pointer is taken by value because a coroutine's frame outlives the call; a reference to the
// caller's temporary would dangle after the first wait. A form that is already gone gives no name,
// the same answer as a question left without one.
QCoro::Task<std::optional<QString>> projeAdiSor(QPointer<QWidget> baglam) {
    if (!baglam)
        co_return std::nullopt;
    DpxSorAyari ayar{.metin = QStringLiteral("Bu çıkışın hangi projeye gittiğini tanımlayın."),
                     .bosHata = QStringLiteral("Proje adı boş olamaz.")};
    co_return co_await dpxSor(baglam, QStringLiteral("Yeni proje"), QStringLiteral("Örn: Ofis Kurulumu"),
                              std::move(ayar));
}

// The texts are taken by value for the same reason as in projeAdiSor: they must live as long as
// the coroutine. With the form gone the answer is no, so an edited movement is not sent without
// the user's agreement.
QCoro::Task<bool> onaySor(QPointer<QWidget> baglam, QString baslik, QString metin) {
    if (!baglam)
        co_return false;
    DpxOnayAyari ayar;
    ayar.metin = std::move(metin);
    co_return co_await dpxOnay(baglam, std::move(baslik), QStringLiteral("Yeni hareket olarak gönder"),
                               std::move(ayar));
}

// Hidden, it keeps its room (a line's at least): what shows there later moves nothing below it.
void bosuKoru(QWidget *w) {
    QSizePolicy kural = w->sizePolicy();
    kural.setRetainSizeWhenHidden(true);
    w->setSizePolicy(kural);
    // A larger minimum set earlier is kept; the line height is only the lower bound, needed
    // because an empty label may ask for less.
    w->setMinimumHeight(std::max(w->minimumHeight(), w->fontMetrics().height()));
}

} // namespace

// The order of the steps matters. The callbacks are filled first because the controller takes them
// at construction, then the widgets are built with lambdas that call the controller, and the
// change signal is connected last, when each widget the refresh touches exists.
StokHareketiGovdesi::StokHareketiGovdesi(Kapsayici &oturum, std::optional<DepoKarti> kart, QWidget *ust)
    : QWidget(ust) {
    // The callbacks hold this guarded pointer instead of this: the controller's coroutines wait on
    // the network or on a question, and one that calls back after the form is destroyed finds null
    // and does nothing.
    QPointer<StokHareketiGovdesi> ben(this);
    StokHareketiDenetleyici::Sorular sorular;
    sorular.hata = [ben](const QString &baslik, const QString &detay, StokHareketiDenetleyici::Odak odak) {
        if (!ben)
            return;
        // Only the quantity and the exit reason can be asked for by name; with Odak::yok the focus
        // stays where it is.
        if (odak == StokHareketiDenetleyici::Odak::miktar)
            ben->miktar_->alan()->setFocus();
        else if (odak == StokHareketiDenetleyici::Odak::neden)
            ben->cikisNedeni_->alan()->setFocus();
        dpxHata(ben, baslik, detay);
    };
    sorular.bildirim = [ben](const QString &mesaj, const QString &alt) {
        if (ben)
            dpxBildirim(ben->window(), mesaj, {.alt = alt});
    };
    sorular.kaydedildi = [ben] {
        // The true given here is the dialog's result, which stokHareketiPenceresi passes on to its
        // caller.
        if (ben)
            dpxDiyalogKapat(ben, true);
    };
    sorular.projeAdi = [ben] {
        return projeAdiSor(QPointer<QWidget>(ben.data()));
    };
    sorular.alanHatalari = [ben](const QList<std::pair<QString, QString>> &hatalar, const QString &metin) {
        // Until alanlariKaydet has run there is no state to show field errors on; false tells the
        // controller that no field took one, so the refusal goes to the hata callback instead.
        if (!ben || !ben->durum_)
            return false;
        if (!hatalar.isEmpty())
            return formRetGoster(*ben->durum_, hatalar, metin);
        // An empty list means clear: the errors under the fields and the result line both go.
        // Nothing was shown, hence false.
        ben->durum_->alanHatalariAyarla({});
        ben->durum_->sonucAyarla(std::nullopt);
        return false;
    };
    sorular.onay = [ben](QString baslik, QString metin) {
        return onaySor(QPointer<QWidget>(ben.data()), std::move(baslik), std::move(metin));
    };
    denetleyici_ = new StokHareketiDenetleyici(oturum, kart, std::move(sorular), this);
    StokHareketiDenetleyici *d = denetleyici_;
    // The text that comes with the change is ignored, since metinDegisti reads all the inputs
    // again. One callback therefore serves the seven of them.
    const auto metin = [this](const QString &) {
        metinDegisti();
    };

    auto *kok = dpxDikeyDuzen(this, 14);
    // Notes each field under the key the movement's body uses for it, so that a refusal naming
    // "miktar" is shown under the quantity. The keys must stay equal to those of the body.
    const auto alan = [this](const char *anahtar, DpxAlan *a) {
        alanlar_.append({QString::fromLatin1(anahtar), a});
        return a;
    };

    // First, so that the open movement is read before anything is typed again.
    belirsiz_ = new DepoBelirsizBandi([d] { d->kaydedildiSay(); }, [d] { d->yenidenGonder(); }, this);
    kok->addWidget(belirsiz_);

    auto *tipSatiri = new QWidget(this);
    auto *tipDuzeni = new SarmaliDuzen(8, 8, false, tipSatiri);
    // The buttons are appended in the order of tipler(); yenile pairs button i with type i and
    // relies on it.
    for (const StokHareketTipi &t : StokHareketiDenetleyici::tipler()) {
        auto *dugme = new TipDugmesi(
            t.etiket, t.simge, t.renk, t.anahtar == d->tip(),
            [d, anahtar = t.anahtar] { d->tipSec(anahtar); }, tipSatiri);
        dugme->setObjectName(QStringLiteral("tip_") + t.anahtar);
        tipDuzeni->addWidget(dugme);
        tipler_.append(dugme);
    }
    kok->addWidget(tipSatiri);

    // The search keeps this bare pointer, so the client has to outlive the product field.
    DepoIstemci *istemci = &depoIstemciProvider(oturum);
    DpxOtomatik<DepoKarti>::Ayar urunAyari;
    urunAyari.metin = kart ? kart->ad : QString();
    urunAyari.ipucu = QStringLiteral("Ürün adı / kod / barkod yazın...");
    urunAyari.ara = [istemci](QString q) {
        return istemci->kartAra(std::move(q));
    };
    urunAyari.satir = [](const DepoKarti &k) {
        return DpxAcSatiri{.baslik = k.ad,
                           .altBaslik = QStringLiteral("  ") + k.kod + QStringLiteral(" · mevcut: ") +
                                        dpxSay(k.mevcutMiktar) + u' ' + k.birim};
    };
    urunAyari.secildi = [this, d](const DepoKarti &k) {
        // The name goes in before the card is chosen. A text change in this field drops the chosen
        // card, so writing the name afterwards could undo the choice just made.
        urun_->girdi()->setMetin(k.ad);
        d->kartSec(k);
    };
    urunAyari.degisti = [d] {
        d->kartMetniDegisti();
    };
    // A dialog opened for a given card is fixed to it: the field shows the card's name and can't
    // be edited.
    urunAyari.saltOkunur = kart.has_value();
    urun_ = new DpxOtomatik<DepoKarti>(std::move(urunAyari));
    if (kart)
        urun_->girdi()->setSaltOkunur(true);
    auto *urunAlani = new QWidget(this);
    auto *urunDuzeni = dpxDikeyDuzen(urunAlani, 4);
    urunDuzeni->addWidget(alan("kart_id", new DpxAlan(QStringLiteral("Ürün"), true, urun_)));
    secilenKart_ = new QLabel(urunAlani);
    // The room for the chosen card's line is held from the start, so choosing a product does not
    // push the quantity row down.
    bosuKoru(secilenKart_);
    secilenKart_->setFont(dpxYazi(12, QFont::DemiBold));
    secilenKart_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::yesil700)));
    urunDuzeni->addWidget(secilenKart_);
    kok->addWidget(urunAlani);

    miktar_ = girdi(QStringLiteral("0"), metin, true);
    miktar_->setObjectName(QStringLiteral("miktar"));
    auto *depoKutusu = new QWidget(this);
    auto *depoDuzeni = dpxDikeyDuzen(depoKutusu);
    // The selector and the loading box share one place in the field; yenile shows exactly one of
    // them.
    depo_ = new DpxSecici<qint64>(
        std::nullopt, {}, [d](const qint64 &id) { d->depoSec(id); }, depoKutusu);
    depoYukleniyor_ = new Yukleniyor(depoKutusu);
    depoDuzeni->addWidget(depo_);
    depoDuzeni->addWidget(depoYukleniyor_);
    auto *miktarAlani = alan("miktar", new DpxAlan(QStringLiteral("Miktar"), true, miktar_));
    dpxSayiSatiriKoy(miktarAlani, miktar_, depoMiktarKurali());
    kok->addWidget(
        ikiSutun(miktarAlani, alan("depo_id", new DpxAlan(QStringLiteral("Depo"), true, depoKutusu)), this));

    // Three pages: an empty one, the location selector and the note that there are no locations.
    // The stack takes the size of its largest page, so a switch does not move the rows below. The
    // empty page must be added first, because yenile reaches it by index 0.
    lokasyonYeri_ = new QStackedWidget(this);
    lokasyonYeri_->addWidget(new QWidget(lokasyonYeri_));
    lokasyonBlogu_ = new QWidget(lokasyonYeri_);
    // The selector needs a value for its "not chosen" entry and uses 0; the controller knows only
    // an optional. So 0 becomes nullopt here and 7 stays 7, and yenile turns nullopt back into 0.
    lokasyon_ = new DpxSecici<qint64>(
        0, {}, [d](const qint64 &id) { d->lokasyonSec(id > 0 ? std::optional<qint64>(id) : std::nullopt); });
    lokasyonKarta_ =
        new DpxOnayKutusu(false, QString(), QString(), [d](bool evet) { d->lokasyonKartaAyarla(evet); });
    auto *onayKutusu = new QWidget(lokasyonBlogu_);
    // The checkbox has no label above it, and ikiSutun aligns both columns at the top; the top
    // margin brings it down towards the input beside it.
    auto *onayDuzeni = dpxDikeyDuzen(onayKutusu, -1, {0, 22, 0, 0});
    onayDuzeni->addWidget(lokasyonKarta_);
    onayDuzeni->addStretch();
    auto *lokasyonDuzeni = dpxDikeyDuzen(lokasyonBlogu_);
    lokasyonDuzeni->addWidget(
        ikiSutun(alan("lokasyon_id", new DpxAlan(QStringLiteral("Lokasyon (raf / göz)"), false, lokasyon_)),
                 onayKutusu, lokasyonBlogu_));
    bosuKoru(lokasyonKarta_);
    lokasyonNotu_ =
        griYazi(QStringLiteral("Bu depoda lokasyon tanımlı değil — Depo panelinde depoyu düzenleyip "
                               "lokasyon ekleyebilirsiniz."),
                Tema::Palet::gri500, lokasyonYeri_);
    lokasyonYeri_->addWidget(lokasyonBlogu_);
    lokasyonYeri_->addWidget(lokasyonNotu_);
    kok->addWidget(lokasyonYeri_);

    // Entry and exit fields are separate pages with inputs of their own, so a switch of the type
    // keeps what was typed on the other page.
    nedenYeri_ = new QStackedWidget(this);
    cikisAlanlari_ = new QWidget(nedenYeri_);
    auto *cikisDuzeni = dpxDikeyDuzen(cikisAlanlari_, 14);
    cikisNedeni_ = girdi(QStringLiteral("Örn: Proje kullanımı, arıza..."), metin);
    cikisNedeni_->setObjectName(QStringLiteral("cikisNedeni"));
    kimeVerildi_ = girdi(QStringLiteral("Kişi / firma"), metin);
    teslimAlan_ = girdi(QStringLiteral("Teslim alan kişi"), metin);
    // Same convention as the location selector: 0 is the "none" entry and reaches the controller
    // as nullopt.
    proje_ = new DpxSecici<qint64>(
        0, {}, [d](const qint64 &id) { d->projeSec(id > 0 ? std::optional<qint64>(id) : std::nullopt); });
    // The task returned by yeniProje is dropped on purpose of the call's form: a QCoro task starts
    // at the call and runs on without its handle. The band's two actions and the save work the
    // same way.
    auto *yeniProje = new DpxDugme(
        {.simge = Ikon{0xf067}, .eylem = [d] { d->yeniProje(); }, .ipucu = QStringLiteral("Yeni proje")});
    yeniProje->setObjectName(QStringLiteral("yeniProje"));
    auto *projeKutusu = new QWidget(cikisAlanlari_);
    auto *projeDuzeni = dpxYatayDuzen(projeKutusu, 6);
    projeDuzeni->addWidget(proje_, 1);
    projeDuzeni->addWidget(yeniProje);
    cikisDuzeni->addWidget(
        ikiSutun(alan("neden", new DpxAlan(QStringLiteral("Neden"), true, cikisNedeni_)),
                 alan("kime_verildi", new DpxAlan(QStringLiteral("Kime Verildi"), false, kimeVerildi_)),
                 cikisAlanlari_));
    cikisDuzeni->addWidget(
        ikiSutun(alan("teslim_alan", new DpxAlan(QStringLiteral("Teslim Alan"), false, teslimAlan_)),
                 alan("proje_id", new DpxAlan(QStringLiteral("Proje"), false, projeKutusu)), cikisAlanlari_));

    girisNedeni_ = girdi(QStringLiteral("Örn: Tedarikçi X, sayım düzeltmesi..."), metin);
    girisNedeni_->setObjectName(QStringLiteral("girisNedeni"));
    // At the top of its place, the taller exit fields' room below it.
    girisAlanlari_ = new QWidget(nedenYeri_);
    auto *girisDuzeni = dpxDikeyDuzen(girisAlanlari_);
    // The same key as the exit's reason: the body sends the one the type shows.
    girisDuzeni->addWidget(
        alan("neden", new DpxAlan(QStringLiteral("Kimden Alındı / Neden"), false, girisNedeni_, {}, this)));
    girisDuzeni->addStretch(1);
    nedenYeri_->addWidget(girisAlanlari_);
    nedenYeri_->addWidget(cikisAlanlari_);
    kok->addWidget(nedenYeri_);

    belgeNo_ = girdi(QStringLiteral("Fatura / irsaliye no"), metin);
    aciklama_ = girdi(QString(), metin);
    kok->addWidget(ikiSutun(alan("belge_no", new DpxAlan(QStringLiteral("Belge No"), false, belgeNo_)),
                            alan("aciklama", new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_)),
                            this));

    listeHatasi_ = griYazi(QString(), Tema::Palet::kirmizi600, this);
    bosuKoru(listeHatasi_);
    kok->addWidget(listeHatasi_);

    // While the earlier movement is open the band's two ways are all there is: its resend sends
    // what was sent, so the body is held (the editor's rule) whether or not a window frames it.
    DpxFormDurumu::govdeIcin(this);

    connect(d, &StokHareketiDenetleyici::degisti, this, &StokHareketiGovdesi::yenile);
    // The signal reports only changes from here on; the direct call below it shows the state the
    // controller already has, which may include a movement taken from the pending file.
    yenile();
    // The focus is set on the next turn of the event loop, when the constructor is done. The input
    // is the timer's context object, so the call is dropped if the input is destroyed before that.
    if (kart)
        QTimer::singleShot(0, miktar_->alan(), [alan = miktar_->alan()] { alan->setFocus(); });
}

StokHareketiGovdesi::~StokHareketiGovdesi() = default;

// Has to run before the first save, else a refusal finds no field to appear under. The key "neden"
// is registered twice, once for the exit reason and once for the entry reason.
void StokHareketiGovdesi::alanlariKaydet(DpxFormDurumu &durum) {
    durum_ = &durum;
    for (const auto &[anahtar, a] : std::as_const(alanlar_))
        durum.alanKaydet(anahtar, a);
}

// Hands over the whole set at each keystroke, hidden page included, so the controller never holds
// a mix of old and new texts.
void StokHareketiGovdesi::metinDegisti() {
    denetleyici_->metinleriAyarla({.miktar = miktar_->metin(),
                                   .cikisNedeni = cikisNedeni_->metin(),
                                   .kimeVerildi = kimeVerildi_->metin(),
                                   .teslimAlan = teslimAlan_->metin(),
                                   .girisNedeni = girisNedeni_->metin(),
                                   .belgeNo = belgeNo_->metin(),
                                   .aciklama = aciklama_->metin()});
}

// Copies the controller's state into the widgets and may run at any change, so it has to give the
// same result when repeated. Lists are replaced only when they differ, and a selector's list is
// set before its value, so that the value can be found among the entries.
void StokHareketiGovdesi::yenile() {
    const StokHareketiDenetleyici &d = *denetleyici_;
    for (int i = 0; i < tipler_.size(); ++i)
        tipler_[i]->seciliAyarla(StokHareketiDenetleyici::tipler().at(i).anahtar == d.tip());

    secilenKart_->setVisible(d.kart().has_value());
    if (d.kart())
        secilenKart_->setText(QStringLiteral("✓ ") + d.kart()->ad);

    const auto &istasyon = d.istasyonDurumu();
    // Loading counts only while there is no list yet. During a reload the old list is still there,
    // so the selector stays visible and usable.
    const bool depoYukleniyor = istasyon.yukleniyor && !istasyon.deger;
    depoYukleniyor_->setVisible(depoYukleniyor);
    depo_->setVisible(!depoYukleniyor);
    QList<DpxSecenek<qint64>> depolar;
    for (const IdAd &depo : d.depolar())
        depolar.append({depo.id, depo.ad});
    if (!ayni(depolar, depo_->ogeler()))
        depo_->setOgeler(depolar);
    // With no choice made this is the first warehouse of the list, so the selector shows the one
    // the movement would use.
    depo_->setDeger(d.etkinDepo());

    const QList<DepoLokasyonu> lokasyonlar = d.sunulanLokasyonlar();
    // The entry with id 0 is always first, so a list without locations still has one entry, and
    // the choice can be taken back.
    QList<DpxSecenek<qint64>> lokasyonOgeleri{{0, QStringLiteral("— Seçilmedi —")}};
    for (const DepoLokasyonu &l : lokasyonlar)
        lokasyonOgeleri.append({l.id, l.etiket()});
    if (!ayni(lokasyonOgeleri, lokasyon_->ogeler()))
        lokasyon_->setOgeler(lokasyonOgeleri);
    lokasyon_->setDeger(d.secilenLokasyon().value_or(0));
    lokasyonKarta_->setVisible(d.secilenLokasyon().has_value());
    lokasyonKarta_->setEtiket(d.onayEtiketi());
    lokasyonKarta_->setDeger(d.lokasyonKarta());
    // With two locations, or a chosen one whose list is empty, the selector is shown. A warehouse
    // whose loaded list is empty gets the note. While the list is still loading, or without a
    // warehouse, the page stays empty, so the note does not flash up before the answer is known.
    if (!lokasyonlar.isEmpty() || d.secilenLokasyon())
        lokasyonYeri_->setCurrentWidget(lokasyonBlogu_);
    else if (d.lokasyonlarYuklendi() && d.etkinDepo().has_value())
        lokasyonYeri_->setCurrentWidget(lokasyonNotu_);
    else
        lokasyonYeri_->setCurrentIndex(0);

    nedenYeri_->setCurrentWidget(d.cikis() ? cikisAlanlari_ : girisAlanlari_);
    QList<DpxSecenek<qint64>> projeler{{0, QStringLiteral("— Yok —")}};
    for (const IdAd &p : d.projeler())
        projeler.append({p.id, p.ad});
    if (!ayni(projeler, proje_->ogeler()))
        proje_->setOgeler(projeler);
    proje_->setDeger(d.secilenProje().value_or(0));

    // Sending first: the band goes while the movement is sent again, the hold stays till it is
    // settled.
    DpxFormDurumu::govdeIcin(this)->mesgulAyarla(d.mesgul() &&
                                                 d.akis().asama() == YazmaAsamasi::gonderiliyor);
    belirsiz_->goster(d.belirsizMetni(), d.mesgul());

    const QString hata = d.listeHatasi();
    listeHatasi_->setText(hata);
    // Hidden when empty, but bosuKoru keeps its line, so a failure that appears later does not
    // change the form's height.
    listeHatasi_->setVisible(!hata.isEmpty());
}

// Answers true only when the dialog was closed with a true result, that is after a stored
// movement; closing it in another way gives false.
QCoro::Task<bool> stokHareketiPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<DepoKarti> kart) {
    auto *govde = new StokHareketiGovdesi(oturum, std::move(kart));
    StokHareketiDenetleyici *d = &govde->denetleyici();
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Stok Hareketi"),
                                          .govde = govde,
                                          .enFazlaGenislik = 500,
                                          .birincilEtiket = QStringLiteral("Kaydet"),
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    // Done before the window opens, so the first save already has its fields and its state.
    govde->alanlariKaydet(pencere->durum());
    // The movement saves on the window's editor state: its busy flag is the window's.
    d->durumAyarla(pencere->durum());
    // The controller is the connection's context, so the bare pointer in the lambda is not used
    // after the controller is gone.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, d, [d] { d->kaydet(); });
    // Dirty: anything typed or chosen against what the window opened with.
    const auto durum = [d] {
        // The tuple holds copies, although tip() and metinler() return references; otherwise the
        // opening snapshot would change along with the form. No card counts as 0.
        return std::tuple(d->tip(), d->kart() ? d->kart()->id : 0, d->metinler(), d->secilenProje(),
                          d->secilenLokasyon(), d->lokasyonKarta());
    };
    // The snapshot is taken once, here, and compared with the state at each question. Typing "5"
    // makes the form dirty; deleting it again makes it equal to the snapshot and no longer dirty.
    pencere->kirliIslevAyarla([durum, acilis = durum()] { return durum() != acilis; });
    // Esc is the window's (asking while dirty); an open suggestion list of the product field
    // takes it first and only closes.
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A window closed without a result gives an invalid QVariant, which counts as no.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
