/*
 * Draws the bulk price screen and the channel settings dialog, and passes what the user does to
 * TopluFiyatDenetleyici, which owns the state. The controller answers through two signals: degisti
 * runs ciz, which sets the existing widgets from its state, and sayfaGeldi runs kartlariKur, which
 * replaces the product cards. Sending, refreshing and saving are free coroutines that hold the
 * screen or dialog in a QPointer, because either may close while a dialog or request is open. A
 * send asks for confirmation first and shows its result afterwards. The settings dialog returns
 * whether something was saved, and the list is then read again.
 */
#include "app/ekranlar/eticaret/toplu_fiyat_ekrani.h"

#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"

#include "app/core/tokensiz_istemci.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/kit/sarmali_duzen.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// A palette colour as a style sheet writes it.
QString hex(QRgb c) {
    // QColor::name() writes "#rrggbb" without the alpha, so a half-transparent colour would come
    // out opaque.
    return QColor::fromRgba(c).name();
}

QLabel *yazi(const QString &m, int px, int agirlik, QRgb renk) {
    return ssEtiket(m, px, agirlik, renk);
}

QLabel *bant(const QString &metin) {
    auto *l = yazi(metin, 12, QFont::Normal, amber700);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;border-radius:8px;padding:8px 10px;")
                         .arg(hex(amber50))
                         .arg(hex(amber200)));
    return l;
}

// The key is plain ASCII and read as Latin-1; the label holds Turkish letters and must be read as
// UTF-8, or they come out garbled.
DpxSekme sekme(const char *anahtar, const char *etiket, bool web) {
    DpxSekme t;
    t.anahtar = QString::fromLatin1(anahtar);
    t.etiket = QString::fromUtf8(etiket);
    t.hedef = QStringLiteral("/eticaret/toplu-fiyat");
    t.web = web;
    return t;
}

// "hiç okunmadı", "14:05" today, "03.03 14:05" another day.
QString okunmaZamani(const std::optional<QDateTime> &z) {
    if (!z)
        return QStringLiteral("hiç okunmadı");
    // Converted before the dates are compared, so that "today" is the user's day: 22:30 UTC is
    // already 01:30 of the next day at UTC+3.
    const QDateTime yerel = z->toLocalTime();
    return yerel.date() == QDate::currentDate() ? yerel.toString(QStringLiteral("HH:mm"))
                                                : yerel.toString(QStringLiteral("dd.MM HH:mm"));
}

QString nokta(qint64 n) {
    return QString::number(n);
}

// The refresh the user asks for: it runs with sessiz off, so a failure comes back as text and is
// shown. The refresh after a load is started by the controller itself and stays quiet.
QCoro::Task<> webTazele(QPointer<TopluFiyatEkrani> ekran, bool zorla) {
    if (!ekran)
        co_return;
    QPointer<TopluFiyatDenetleyici> d = ekran->denetleyici();
    const std::optional<QString> hata = co_await d->webTazele(zorla, false);
    // The screen may have closed during the request; there is then nothing to show the error on.
    if (ekran && hata)
        co_await dpxHata(ekran, QStringLiteral("Site fiyatları alınamadı"), *hata);
}

// Takes a send from the items through the confirmation to the message about its outcome. It ends
// silently when no product has a valid draft or a send is already running, since gonderimKalemleri
// is then empty.
QCoro::Task<> gonderIs(QPointer<TopluFiyatEkrani> ekran, QList<qint64> urunler) {
    if (!ekran)
        co_return;
    QPointer<TopluFiyatDenetleyici> d = ekran->denetleyici();
    const QList<TfGonderimKalemi> kalemler = d->gonderimKalemleri(urunler);
    if (kalemler.isEmpty())
        co_return;
    const TfOnay o = tfOnay(kalemler, d->liste() ? d->liste()->sutunlar : QList<FiyatSutun>{},
                            d->liste() && d->liste()->karGizli);
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.ogeler, .tehlike = o.tehlikeli};
    const bool evet = co_await dpxOnay(ekran, o.baslik, o.onayEtiketi, std::move(ayar));
    // The confirmation can stay open for long, so both the screen and the controller are checked
    // again before the send.
    if (!evet || !ekran || !d)
        co_return;
    // Passes on the ids of the confirmed items and not the list received, which may hold products
    // without a valid draft. gonder looks up their prices itself.
    QList<qint64> idler;
    for (const TfGonderimKalemi &k : kalemler)
        idler.append(k.urun.id);
    const TfGonderimSonucu r = co_await d->gonder(idler);
    if (!ekran)
        co_return;
    // A full success is a passing notice; error lines, an uncertain result and a failure open a
    // dialog the user has to close.
    switch (r.tur) {
    case TfGonderimSonucu::Tur::yok:
        break;
    case TfGonderimSonucu::Tur::bildirim:
        dpxBildirim(ekran, r.baslik, {.alt = r.metin});
        break;
    case TfGonderimSonucu::Tur::uyari:
        co_await dpxHata(ekran, r.baslik, r.satirlar.join(QLatin1Char('\n')));
        break;
    case TfGonderimSonucu::Tur::belirsiz:
    case TfGonderimSonucu::Tur::hata:
        co_await dpxHata(ekran, r.baslik, r.metin);
        break;
    }
}

// Needs a loaded page, because the channels and their stored values come from its columns.
QCoro::Task<> ayarlar(QPointer<TopluFiyatEkrani> ekran) {
    if (!ekran || !ekran->denetleyici()->liste())
        co_return;
    QPointer<TopluFiyatDenetleyici> d = ekran->denetleyici();
    const bool kaydedildi = co_await TfKanalAyarPenceresi::ac(ekran, d, d->liste()->sutunlar);
    if (!ekran || !d || !kaydedildi)
        co_return;
    dpxBildirim(ekran, QStringLiteral("Kanal ayarları kaydedildi"),
                {.alt = QStringLiteral("Kâr ve zarar sınırları yeni ayarla hesaplanıyor.")});
    // The shown page still holds the old commission and shipping, so the profits on the cards are
    // right again after this reload.
    d->listeyiOku();
}

using TfAyarKaydi = FormKaydi<TopluFiyatDenetleyici::AyarSonucu, EtHata>;

} // namespace

// Reads the dialog's fields, saves them through the controller and closes the dialog on success.
// Does nothing while an earlier save is under way, so a second click cannot send the values twice.
QCoro::Task<> tfAyarKaydet(QPointer<TfKanalAyarPenceresi> p) {
    if (!p || !p->d_ || !p->durum_ || p->durum_->mesgul())
        co_return;
    // Hides the failure of the last try, so that it is not taken for the result of this one.
    p->hata_->hide();
    QHash<QString, TfKanalAlanlari> alanlar;
    for (const FiyatSutun &s : p->sutunlar_) {
        // The fields are locked before their texts are read, so what is shown during the save is
        // what was sent. They are found by channel code, so each column needs its pair of fields
        // from the constructor.
        p->komisyon_.value(s.kod)->setSaltOkunur(true);
        p->kargo_.value(s.kod)->setSaltOkunur(true);
        alanlar.insert(s.kod, {p->komisyon_.value(s.kod)->metin(), p->kargo_.value(s.kod)->metin()});
    }
    // The write works on copies of the controller pointer and the columns, so it does not reach
    // into the dialog, which may close before the save ends.
    QPointer<TopluFiyatDenetleyici> d = p->d_;
    const QList<FiyatSutun> sutunlar = p->sutunlar_;
    // The controller reads its own failure into the result: the line under the fields shows it.
    TfAyarKaydi::Yazma yazma = [d, sutunlar, alanlar] {
        return formIstegi(d->kanalAyarlariKaydet(sutunlar, alanlar));
    };
    QCoro::Task<TfAyarKaydi::Sonuc> kayit = TfAyarKaydi::kaydet(*p->durum_, std::move(yazma));
    const TfAyarKaydi::Sonuc s = co_await std::move(kayit);
    if (!p)
        co_return;
    // Unlocked before the result is looked at, so the user can correct the values and try again
    // whenever the dialog stays open.
    for (const FiyatSutun &c : p->sutunlar_) {
        p->komisyon_.value(c.kod)->setSaltOkunur(false);
        p->kargo_.value(c.kod)->setSaltOkunur(false);
    }
    if (!s.sonuc)
        co_return;
    // A failure keeps the dialog open with the typed values in place and shows the text below the
    // fields.
    if (s.sonuc->hata) {
        p->hata_->setText(*s.sonuc->hata);
        p->hata_->show();
        co_return;
    }
    // Saving without a changed value closes with false, so ayarlar neither announces a save nor
    // reloads the list.
    dpxDiyalogKapat(p, s.sonuc->kaydedildi);
}

// Builds one row for each channel, with a commission and a shipping field. The fields are kept by
// channel code in komisyon_ and kargo_, where tfAyarKaydet looks them up, so codes must be unique
// among the columns.
TfKanalAyarPenceresi::TfKanalAyarPenceresi(TopluFiyatDenetleyici *d, QList<FiyatSutun> sutunlar, QWidget *ust)
    : QWidget(ust), d_(d), sutunlar_(std::move(sutunlar)), durum_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("tfKanalAyarPenceresi"));
    auto *dz = dpxDikeyDuzen(this, 10);
    auto *not_ =
        yazi(QStringLiteral("Komisyon oranı ve kargo tutarı kâr ve zarar sınırını belirler (boş bırakılan "
                            "değişmez). Web sitesi için komisyon = sanal POS oranı."),
             12, QFont::Normal, gri500);
    not_->setWordWrap(true);
    dz->addWidget(not_);
    auto *izgara = new QGridLayout;
    izgara->setHorizontalSpacing(12);
    izgara->setVerticalSpacing(8);
    izgara->addWidget(yazi(QStringLiteral("Kanal"), 11, QFont::Bold, gri500), 0, 0);
    izgara->addWidget(yazi(QStringLiteral("KOMİSYON %"), 11, QFont::Bold, gri500), 0, 1);
    izgara->addWidget(yazi(QStringLiteral("KARGO ₺"), 11, QFont::Bold, gri500), 0, 2);
    // Row 0 holds the headings, so the channels start at row 1.
    int satir = 1;
    for (const FiyatSutun &s : sutunlar_) {
        izgara->addWidget(yazi(s.label, 13, QFont::Bold, gri900), satir, 0);
        // The field opens with the stored value in 2 decimals, or empty when the channel has none;
        // left like that, it is not saved.
        auto *k = new DpxGirdi(
            {.metin = tfAyarMetni(s.komisyon), .ipucu = QStringLiteral("0,00"), .sayisal = true});
        auto *g =
            new DpxGirdi({.metin = tfAyarMetni(s.kargo), .ipucu = QStringLiteral("0,00"), .sayisal = true});
        k->setObjectName(QStringLiteral("tfKomisyon_") + s.kod);
        g->setObjectName(QStringLiteral("tfKargo_") + s.kod);
        k->setFixedWidth(130);
        g->setFixedWidth(130);
        komisyon_.insert(s.kod, k);
        kargo_.insert(s.kod, g);
        izgara->addWidget(k, satir, 1);
        izgara->addWidget(g, satir, 2);
        ++satir;
    }
    izgara->setColumnStretch(0, 1);
    dz->addLayout(izgara);
    hata_ = yazi(QString(), 12, QFont::Bold, kirmizi600);
    hata_->setWordWrap(true);
    hata_->hide();
    dz->addWidget(hata_);
}

// Replaces the body's own form state with the frame's, so that a save marks the frame busy. To be
// called before the first save. The parent check limits the deletion to a state this body owns.
void TfKanalAyarPenceresi::pencereAyarla(DpxFormPenceresi *p) {
    if (durum_ && durum_->parent() == this)
        durum_->deleteLater();
    durum_ = &p->durum();
}

void TfKanalAyarPenceresi::kaydet() {
    tfAyarKaydet(this);
}

// Opens the dialog and waits until it closes; the result is true when at least one channel was
// saved and the dialog closed after it.
QCoro::Task<bool> TfKanalAyarPenceresi::ac(QWidget *baglam, TopluFiyatDenetleyici *d,
                                           QList<FiyatSutun> sutunlar) {
    auto *govde = new TfKanalAyarPenceresi(d, std::move(sutunlar));
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kanal ayarları"),
                                          .govde = govde,
                                          .enFazlaGenislik = 560,
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    pencere->setObjectName(QStringLiteral("tfKanalAyarCercevesi"));
    govde->pencereAyarla(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->kaydet(); });
    // The frame keeps the check for unsaved changes, which may be asked once the body is gone; the
    // guard then answers no.
    const QPointer<TfKanalAyarPenceresi> g(govde);
    // acilis is read here, while the fields still hold their opening texts. The check compares
    // texts, so a value typed and then put back does not count as a change.
    pencere->kirliIslevAyarla(
        [g, acilis = formAlanDegerleri(govde)] { return g && formAlanDegerleri(g) != acilis; });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A dialog closed without a result gives an invalid QVariant, which counts as not saved.
    co_return sonuc.isValid() && sonuc.toBool();
}

// Builds the widgets first, then connects the signals, and last draws and asks for the first page.
// The order matters: ciz uses nearly all the widget pointers set here, so it must not run before
// they exist.
TopluFiyatEkrani::TopluFiyatEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new TopluFiyatDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("topluFiyatEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dizi = dpxDikeyDuzen(this, 10, {24, 18, 24, 0});

    ayarDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Kanal ayarları"), .simge = Ikon{0xf013}, .eylem = [this] {
                          ayarlar(this);
                      }});
    ayarDugmesi_->setObjectName(QStringLiteral("tfAyarlar"));
    yenileDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                          d_->listeyiOku();
                      }});
    yenileDugmesi_->setObjectName(QStringLiteral("tfYenile"));
    dizi->addWidget(new DpxModulBaslik(modulBaslikAyari(
        oturum, Ikon{0xf02c}, QStringLiteral("Toplu Fiyat Yönetimi"),
        QStringLiteral(
            "Tek fiyat, tüm kanallar — kâr/zarar her kanalın kendi komisyon ve kargosuyla hesaplanır."),
        {sekme("detayli", "Detaylı Fiyat Güncelleme", true), sekme("toplu", "Toplu Fiyat Güncelleme", false)},
        QStringLiteral("toplu"), {ayarDugmesi_, yenileDugmesi_})));

    // Two lines: the search and filters (wrapping in a narrow window, so "Maliyetsiz (333)" and
    // the site chip are never cut), then the site's links, the queue and the legend.
    auto *adKutusu = new QWidget;
    auto *ad = new SarmaliDuzen(10, 8, false, adKutusu);
    ad->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *ad2 = new QHBoxLayout;
    ad2->setSpacing(14);
    // Each keystroke goes to the controller, which waits for a pause in typing before it loads.
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün adı, kod veya barkod…"),
                           .onEk = yazi(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .degisti = [this](const QString &m) {
                               d_->aramaYazildi(m);
                           }});
    arama_->setObjectName(QStringLiteral("tfArama"));
    arama_->setFixedWidth(300);
    ad->addWidget(arama_);
    // Starts without options: ciz fills them, because their labels carry counts from the loaded
    // page. The empty key stands for no filter.
    filtre_ = new DpxMiniSecim<QString>(QString(), {}, [this](const QString &k) { d_->filtreSec(k); });
    filtre_->setObjectName(QStringLiteral("tfFiltre"));
    ad->addWidget(filtre_);
    // A click does nothing without a connected site or while a refresh is running; otherwise it
    // forces a new reading.
    webHapi_ = new DpxDugme({.etiket = QString(), .eylem = [this] {
                                 const auto &l = d_->liste();
                                 if (l && l->web && l->web->aktif && !d_->webTazeleniyor())
                                     webTazele(this, true);
                             }});
    webHapi_->setObjectName(QStringLiteral("tfWebHapi"));
    ad->addWidget(webHapi_);
    webBaglantilari_ = new QWidget;
    auto *wb = dpxYatayDuzen(webBaglantilari_);
    // Both links act on the shown page's products alone; web choices on other pages are left as
    // they are.
    wb->addWidget(
        new DpxBaglanti(QStringLiteral("Web: sayfada hepsini aç"), [this] { d_->sayfadaWeb(true); }));
    wb->addWidget(new DpxBaglanti(QStringLiteral("kapat"), [this] { d_->sayfadaWeb(false); }));
    ad2->addWidget(webBaglantilari_);
    kuyruk_ = yazi(QString(), 12, QFont::DemiBold, mavi600);
    kuyruk_->setObjectName(QStringLiteral("tfKuyruk"));
    ad2->addWidget(kuyruk_);
    lejant_ = yazi(QString(), 11, QFont::Normal, gri500);
    // Rich text is needed for the coloured dots, which are spans inside the text.
    lejant_->setTextFormat(Qt::RichText);
    const auto nokta_ = [](QRgb c) {
        return QStringLiteral("<span style='color:") + hex(c) + QStringLiteral("'>●</span> ");
    };
    lejant_->setText(nokta_(yesil600) + QStringLiteral("kâr&nbsp;&nbsp;") + nokta_(amber500) +
                     QStringLiteral("düşük kâr (%5 altı)&nbsp;&nbsp;") + nokta_(kirmizi600) +
                     QStringLiteral("zarar"));
    ad2->addWidget(lejant_);
    ad2->addStretch(1);
    dizi->addWidget(adKutusu);
    dizi->addLayout(ad2);

    karGizliBandi_ =
        bant(QStringLiteral("Kâr, maliyet ve zarar sınırı gizli. Görmek için firma sahibinin Ayarlar › "
                            "Roller'den \"Pazaryeri Kâr ve Maliyet Bilgilerini Görebilir\" iznini vermesi "
                            "gerekir. Fiyat gönderimi etkilenmez."));
    // The text of this band and the next depends on the loaded page or the failure, so ciz sets
    // it; the band above has a fixed text.
    taramaBandi_ = bant(QString());
    yenidenHata_ = bant(QString());
    yenidenHata_->setObjectName(QStringLiteral("tfYenidenYuklemeBandi"));
    for (QLabel *b : {karGizliBandi_, taramaBandi_, yenidenHata_}) {
        b->hide();
        dizi->addWidget(b);
    }
    // Shows a send whose outcome is unknown, following the same flow the controller sends on; its
    // callback reads the list again, so the user sees the current queue.
    auto *bantAkisi = new SsBelirsizBandi(d_->akis(), [this] { d_->listeyiOku(); });
    dizi->addWidget(bantAkisi);
    // The progress line keeps its height whether it shows or not: nothing below moves.
    ilerleme_ = new QLabel;
    ilerleme_->setFixedHeight(2);
    dizi->addWidget(ilerleme_);

    auto *govde = new QWidget;
    auto *gd = new QVBoxLayout(govde);
    gd->setContentsMargins(12, 12, 12, 12);
    // The spinner, the error box, the empty text and the list share this layout, and ciz shows
    // exactly one of them at a time.
    bekleme_ = new DpxDonenSimge(20, mavi600);
    gd->addWidget(bekleme_, 0, Qt::AlignHCenter);
    hataKutusu_ = new QWidget;
    auto *hk = new QVBoxLayout(hataKutusu_);
    hataYazisi_ = yazi(QString(), 13, QFont::Normal, kirmizi600);
    hataYazisi_->setWordWrap(true);
    hk->addWidget(hataYazisi_, 0, Qt::AlignHCenter);
    hk->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                .eylem =
                                    [this] {
                                        d_->listeyiOku();
                                    }}),
                  0, Qt::AlignHCenter);
    gd->addWidget(hataKutusu_);
    bos_ = yazi(QString(), 13, QFont::Normal, gri500);
    gd->addWidget(bos_, 0, Qt::AlignHCenter);
    kaydirma_ = dpxDikeyKaydirma();
    kaydirma_->setObjectName(QStringLiteral("tfListe"));
    liste_ = new QWidget;
    listeDuzeni_ = dpxDikeyDuzen(liste_, 10, {0, 0, 4, 0});
    sayfalama_ = new DpxSayfalama({});
    sayfalama_->setObjectName(QStringLiteral("tfSayfalama"));
    // The paging bar sits in the scrolled area below the cards. kartlariKur inserts the cards from
    // index 0, so the bar and the stretch must stay the last two items.
    listeDuzeni_->addWidget(sayfalama_);
    listeDuzeni_->addStretch(1);
    kaydirma_->setWidget(liste_);
    gd->addWidget(kaydirma_, 1);
    auto *kart = new DpxKart(govde);
    // The cards take every pixel the header, toolbar and bands leave.
    kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    dizi->addWidget(kart, 1);

    cubuk_ = new QWidget;
    cubuk_->setObjectName(QStringLiteral("tfCubuk"));
    cubuk_->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the dark background on the bar itself; a rule without it would also
    // reach the labels and buttons inside.
    cubuk_->setStyleSheet(QStringLiteral("#tfCubuk{background:%1;border-radius:10px;}").arg(hex(gri900)));
    auto *cd = new QHBoxLayout(cubuk_);
    cd->setContentsMargins(16, 10, 16, 10);
    auto *ct = new QVBoxLayout;
    cubukBaslik_ = yazi(QString(), 13, QFont::Bold, beyaz);
    cubukAlt_ = yazi(QString(), 11, QFont::Normal, gri300);
    ct->addWidget(cubukBaslik_);
    ct->addWidget(cubukAlt_);
    cd->addLayout(ct, 1);
    // temizle empties the drafts and redraws through degisti; the cards are then built anew, so
    // each starts without a draft.
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .eylem = [this] {
                                 d_->temizle();
                                 kartlariKur();
                             }});
    // Sends the valid drafts of other pages and searches too, not just those on the shown page.
    gonder_ =
        new DpxDugme({.etiket = QStringLiteral("Değişenleri gönder"), .birincil = true, .eylem = [this] {
                          gonder(d_->gecerliTaslaklar());
                      }});
    gonder_->setObjectName(QStringLiteral("tfDegisenleriGonder"));
    cd->addWidget(temizle_);
    cd->addWidget(gonder_);
    dizi->addWidget(cubuk_);
    dizi->addSpacing(12);

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] { d_->listeyiOku(); });
    connect(d_, &TopluFiyatDenetleyici::degisti, this, &TopluFiyatEkrani::ciz);
    // A new page brings other products, so the cards are replaced and the view goes back to the
    // top; degisti alone leaves cards and scroll position in place.
    connect(d_, &TopluFiyatDenetleyici::sayfaGeldi, this, [this] {
        kartlariKur();
        kaydirma_->verticalScrollBar()->setValue(0);
    });
    // Drawn once before the load, when there is no page yet: the screen opens with the spinner and
    // without the list or the send bar.
    ciz();
    d_->listeyiOku();
    setFocus();
}

TopluFiyatEkrani::~TopluFiyatEkrani() = default;

// Searches the map by value, since it runs from card to product. Returns nullptr for a product
// without a card on the shown page.
TfUrunKarti *TopluFiyatEkrani::kart(qint64 urun) const {
    for (auto it = kartUrunleri_.cbegin(); it != kartUrunleri_.cend(); ++it)
        if (it.value() == urun)
            return it.key();
    return nullptr;
}

// Shared by a card's own button, with one product, and the bar's button, with the valid drafts.
// The task is not waited for; gonderIs guards itself against the screen closing.
void TopluFiyatEkrani::gonder(QList<qint64> urunler) {
    gonderIs(this, std::move(urunler));
}

// Gathers what a card shows from the controller's current state. Without a page it gives empty
// columns and visible profit.
TfUrunKartiGirdisi TopluFiyatEkrani::girdi(const FiyatUrun &u) const {
    const auto &l = d_->liste();
    TfUrunKartiGirdisi g{.urun = u,
                         .sutunlar = l ? l->sutunlar : QList<FiyatSutun>{},
                         .fiyatHakki = d_->fiyatHakki(),
                         .gonderiyor = d_->gonderiyor(),
                         .karGizli = l && l->karGizli,
                         .webDahil = d_->webDahil(u),
                         .yalnizSite = d_->yalnizSite(u)};
    // The draft goes to the card as typed, valid or not, so that a redraw does not lose unfinished
    // text; without a draft the field keeps its default.
    if (const auto t = d_->taslaklar().constFind(u.id); t != d_->taslaklar().cend())
        g.taslak = *t;
    return g;
}

void TopluFiyatEkrani::kartiYenile(TfUrunKarti *k, const FiyatUrun &u) {
    k->yenile(girdi(u));
}

// Replaces the cards with those of the loaded page, or just removes them when there is none. The
// old cards are deleted at once, so this must not be reached from inside a card's own handler;
// those handlers go through taslakYaz and webSec, which lead to ciz and leave the cards alive.
void TopluFiyatEkrani::kartlariKur() {
    qDeleteAll(kartlar_);
    kartlar_.clear();
    kartUrunleri_.clear();
    const auto &l = d_->liste();
    if (!l)
        return;
    int sira = 0;
    for (const FiyatUrun &u : l->items) {
        // The handlers capture the id and not the product, because u refers into the page, which
        // the next load replaces.
        const qint64 id = u.id;
        // A product on the site alone gets no web switch: its web price goes in any case, so the
        // switch would have no effect.
        const bool webli = webHucresi(u, l->sutunlar).has_value() && !d_->yalnizSite(u);
        TfUrunKartiIsleyicileri is{
            .yazildi = [this, id](const QString &m) { d_->taslakYaz(id, m); },
            .oneriAlindi =
                [this, id](const QString &m) {
                    d_->taslakYaz(id, m);
                    // The card is looked up by id when the suggestion is taken, so the handler
                    // need not hold a pointer to it.
                    if (TfUrunKarti *k = kart(id))
                        kartiYenile(k, d_->bilinenler().value(id));
                },
            .gonder = [this, id] { gonder({id}); },
            .web = webli ? std::function<void(bool)>([this, id](bool b) { d_->webSec(id, b); })
                         : std::function<void(bool)>()};
        auto *k = new TfUrunKarti(std::move(is));
        kartlar_.append(k);
        kartUrunleri_.insert(k, id);
        // With 3 cards the indexes are 0, 1 and 2, which leaves the paging bar at 3 and the
        // stretch at 4.
        listeDuzeni_->insertWidget(sira++, k);
        kartiYenile(k, u);
        // The picture comes when it is loaded (kept by the client for the next page); never
        // after the card went.
        if (u.gorselUrl && !u.gorselUrl->trimmed().isEmpty()) {
            const QUrl adres(etGorselAdresi(*u.gorselUrl, webPanelAdresi().toString()));
            tokensizIstemciProvider(oturum_).gorselGetir(adres, k,
                                                         [k](const QImage &r) { k->gorselAyarla(r); });
        }
    }
    // Brings the paging, the bands and the send bar in line with the new page as well.
    ciz();
}

// Sets the whole screen from the controller's state and keeps none of its own, so it can run at
// any time, also before the first page. It runs on each degisti, which includes each change of a
// draft, so nothing in here may change the controller's state, or the two would call each other
// without end.
void TopluFiyatEkrani::ciz() {
    const auto &l = d_->liste();
    const bool fiyatHakki = d_->fiyatHakki();
    const bool karGizli = l && l->karGizli;
    // Hidden without the right or without channels; during a send it stays visible but disabled.
    ayarDugmesi_->setVisible(d_->ayarHakki() && l && !l->sutunlar.isEmpty());
    ayarDugmesi_->setEnabled(!d_->gonderiyor());
    yenileDugmesi_->setEnabled(!d_->yukleniyor());

    // Built anew each time because the counts are part of the labels; before the first page they
    // show 0.
    QList<DpxSecenek<QString>> secenekler{
        {QString(), QStringLiteral("Tümü")},
        {QStringLiteral("farkli"), QStringLiteral("Fiyatı farklı (%1)").arg(l ? l->ozet.fiyatFarkli : 0)}};
    // The profit filters are not offered when the profit is hidden; the controller drops such a
    // filter on its side when a page like that arrives.
    if (!karGizli) {
        secenekler.append(
            {QStringLiteral("zarar"), QStringLiteral("Zarar edenler (%1)").arg(l ? l->ozet.zararUrun : 0)});
        secenekler.append({QStringLiteral("maliyetsiz"),
                           QStringLiteral("Maliyetsiz (%1)").arg(l ? l->ozet.maliyetsiz : 0)});
    }
    filtre_->setSecenekler(secenekler);
    // The value is set after the options, so that it refers to an option already in the new list.
    filtre_->setDeger(d_->filtre());

    // Both are needed: the site must be among the channels, and its state must be present, as it
    // is dereferenced below.
    const bool web = l && l->webVar() && l->web;
    webHapi_->setVisible(web);
    if (web) {
        const FiyatWebDurum &w = *l->web;
        const QString zaman = okunmaZamani(w.tazeleme);
        webHapi_->setEtiket(d_->webTazeleniyor()
                                ? QStringLiteral("🌐 Site fiyatları okunuyor…")
                                : QStringLiteral("🌐 Site: ") + zaman + QStringLiteral(" · Tazele"));
        webHapi_->setToolTip(
            w.aktif ? QStringLiteral("Sitedeki fiyatlar en son ") + zaman + QStringLiteral(" okundu") +
                          (w.bayat ? QStringLiteral(" (10 dk'dan eski)") : QString()) +
                          QStringLiteral(". Tazele yalnız ERP'deki kopyayı yeniler; siteye bir şey yazmaz.")
                    : QStringLiteral("E-ticaret sitesi bağlı değil."));
        webHapi_->setStyleSheet(w.bayat ? QStringLiteral("color:%1;").arg(hex(amber700)) : QString());
    }
    webBaglantilari_->setVisible(fiyatHakki && l && l->webVar());
    if (l) {
        const FiyatKuyruk &k = l->kuyruk;
        // Prices waiting and prices being sent are one number for the user: 5 waiting and 2 in
        // progress show "Kuyruk: 7".
        const qint64 sirada = k.bekleyen + k.islemde;
        // Failed prices take over the label and turn it red, with the waiting count after them,
        // such as "⚠ 3 gönderilemedi · 7 sırada".
        if (k.hatali > 0) {
            kuyruk_->setText(QStringLiteral("⚠ ") + nokta(k.hatali) + QStringLiteral(" gönderilemedi · ") +
                             nokta(sirada) + QStringLiteral(" sırada"));
            kuyruk_->setStyleSheet(
                QStringLiteral("color:%1;background:%2;border-radius:10px;padding:3px 10px;")
                    .arg(hex(kirmizi600))
                    .arg(hex(kirmizi50)));
        } else {
            kuyruk_->setText(QStringLiteral("Kuyruk: ") + nokta(sirada));
            kuyruk_->setStyleSheet(
                sirada > 0 ? QStringLiteral("color:%1;background:%2;border-radius:10px;padding:3px 10px;")
                                 .arg(hex(mavi600))
                                 .arg(hex(mavi50))
                           : QStringLiteral("color:%1;background:%2;border-radius:10px;padding:3px 10px;")
                                 .arg(hex(gri500))
                                 .arg(hex(gri100)));
        }
    }
    kuyruk_->setVisible(l.has_value());
    lejant_->setVisible(!karGizli);

    karGizliBandi_->setVisible(karGizli);
    // Said just while a filter is on, when the scan's limit also decides which products are
    // listed.
    taramaBandi_->setVisible(l && l->taramaKismi && !d_->filtre().isEmpty());
    if (l)
        taramaBandi_->setText(QStringLiteral("Filtre ve sayılar ilk ") + nokta(l->ozet.urun) +
                              QStringLiteral(" ürün üzerinden; daraltmak için arama kullanın."));
    // A failed reload is said above the kept page, so nobody takes it for the latest.
    yenidenHata_->setVisible(l && d_->yukHatasi());
    if (d_->yukHatasi())
        yenidenHata_->setText(TopluFiyatDenetleyici::kGuncelAlinamadi + *d_->yukHatasi());
    ilerleme_->setStyleSheet(d_->yukleniyor() || d_->gonderiyor()
                                 ? QStringLiteral("background:%1;").arg(hex(mavi600))
                                 : QStringLiteral("background:transparent;"));

    // Spinner and error box are for the time before the first page. Once a page is there it stays,
    // and a failed reload shows in the band above it.
    bekleme_->setVisible(!l && !d_->yukHatasi());
    hataKutusu_->setVisible(!l && d_->yukHatasi());
    if (d_->yukHatasi())
        hataYazisi_->setText(*d_->yukHatasi());
    const bool bosSayfa = l && l->items.isEmpty();
    bos_->setVisible(bosSayfa);
    // With a search or filter applied, an empty page means nothing matched; without either, no
    // product is matched to a channel at all.
    bos_->setText(!d_->uygulananArama().isEmpty() || !d_->filtre().isEmpty()
                      ? QStringLiteral("Arama/filtreye uyan ürün yok.")
                      : QStringLiteral("Pazaryeri ya da siteyle eşleşmiş ürün yok."));
    kaydirma_->setVisible(l && !bosSayfa);
    sayfalama_->setVisible(l && !bosSayfa);
    if (l && !bosSayfa) {
        // Page 3 with 50 a page and 120 products: the first is 2 * 50 + 1 = 101, and the last is
        // 150 cut down to 120, so the text reads "101–120 / 120 ürün".
        const qint64 ilk = (l->sayfa - 1) * l->sayfaBoyutu + 1;
        const qint64 son = std::clamp<qint64>(l->sayfa * l->sayfaBoyutu, 0, l->toplam);
        DpxSayfalama::Ayar ayar;
        ayar.sayfa = int(l->sayfa);
        // Rounds up: 120 products at 50 a page give (120 + 49) / 50 = 3 pages. The inner max
        // avoids a division by zero. The outer one keeps the count from falling below the current
        // page, as when 100 products remain while page 3 is shown.
        ayar.sayfaSayisi = int(std::max<qint64>(l->sayfa, (l->toplam + l->sayfaBoyutu - 1) /
                                                              std::max<qint64>(1, l->sayfaBoyutu)));
        ayar.toplam = l->toplam;
        ayar.bas = ilk;
        ayar.bit = son;
        ayar.sayim = QStringLiteral("%1–%2 / %3 ürün").arg(ilk).arg(son).arg(l->toplam);
        ayar.etiketli = true;
        ayar.mesgul = d_->yukleniyor();
        // The paging bar keeps this handler, so it holds the controller in a QPointer and not
        // through this.
        ayar.sayfaDegisti = [d = QPointer<TopluFiyatDenetleyici>(d_)](int n) {
            if (d)
                d->sayfayaGit(n);
        };
        sayfalama_->ayarla(std::move(ayar));
    }
    // Cards are refreshed in place from bilinenler() and not rebuilt, so a change of a draft does
    // not destroy the card being typed in.
    for (TfUrunKarti *k : kartlar_)
        kartiYenile(k, d_->bilinenler().value(kartUrunleri_.value(k)));

    const int n = int(d_->gecerliTaslaklar().size());
    // Shown for any draft, even one that is no valid price or belongs to another page; n counts
    // the valid ones, so the bar can be visible with n at 0 and its button disabled.
    cubuk_->setVisible(fiyatHakki && !d_->taslaklar().isEmpty());
    cubukBaslik_->setText(n == 0 ? QStringLiteral("Geçerli fiyat girilmedi")
                                 : QStringLiteral("%1 üründe yeni fiyat girildi").arg(n));
    cubukAlt_->setText(n == 0 ? QStringLiteral("Fiyatı 249,90 biçiminde yaz.")
                              : QStringLiteral("Göndermeden önce özet ve zarar uyarısı gösterilir."));
    gonder_->setEtiket(n == 0 ? QStringLiteral("Değişenleri gönder")
                              : QStringLiteral("Değişenleri gönder (%1)").arg(n));
    gonder_->setEnabled(n > 0 && !d_->gonderiyor());
    // The drafts stay as they are during a send; gonder removes the finished ones itself when the
    // answer comes.
    temizle_->setEnabled(!d_->gonderiyor());
}

} // namespace tarvix
