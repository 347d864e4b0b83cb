/*
 * Builds the client list screen and repaints it from its controller. The constructor lays out the
 * tiles, the search, the status choice and the table, connects the signals and starts the first
 * load. Input goes to the controller, and its degisti signal comes back to yenile, which reads the
 * controller's state afresh. A row's menu sends a key through eylem, either to another screen or
 * to a coroutine that opens a dialog and reloads the list when that reports a change. The
 * coroutines test a QPointer after waiting, as the screen may be gone by then.
 */
#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_musteri_formu.h"
#include "app/ekranlar/dijital/dijital_musteri_penceresi.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace tarvix::dijital;

// The order has to match the cells tabloyuYenile puts in a row: nine columns, nine cells, the
// untitled last one for the menu button.
QList<DpxSutun> sutunlar() {
    return {DpxSutun::esnek(QStringLiteral("Müşteri"), 28),
            DpxSutun::esnek(QStringLiteral("Hizmet"), 18),
            DpxSutun::sabit(QStringLiteral("İçerik / Story / Reels"), 150),
            DpxSutun::sabit(QStringLiteral("Aylık Ücret"), 104, true),
            DpxSutun::sabit(QStringLiteral("Reklam Bütçesi"), 116, true),
            DpxSutun::esnek(QStringLiteral("Sorumlu"), 13),
            DpxSutun::sabit(QStringLiteral("Hesaplar"), 110),
            DpxSutun::sabit(QStringLiteral("Durum"), 72),
            DpxSutun::sabit(QString(), 44)};
}

DpxYaziStili kucukGri() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri400)};
}

DpxHucre tutarHucresi(double tutar) {
    // Zero, negative and NaN amounts all fail this test and show the grey dash, so a fee of 0 is
    // not printed as money.
    if (tutar > 0)
        return DpxHucre::metin(tl(tutar));
    return DpxHucre::metin(QStringLiteral("—"), kucukGri());
}

DpxHucre adetHucresi(const DjMusteriSatiri &s) {
    // Asks the raw record rather than the parsed numbers, which cannot tell a count of 0 from one
    // that was not sent. Either key is enough to show the counts; with neither the cell is a dash.
    if (!s.ham.is_object() || (!s.ham.contains("icerik_adedi") && !s.ham.contains("story_adedi")))
        return DpxHucre::metin(QStringLiteral("—"), kucukGri());
    // Counts of 0, 0 and 0 are drawn small and grey, while 4, 0 and 0 come out demi-bold.
    const bool hepsiSifir = s.icerikAdedi == 0 && s.storyAdedi == 0 && s.reelsVideoAdedi == 0;
    DpxParca p{DpxParca::Metin{.metin = s.adetMetni(),
                               .stil = hepsiSifir ? kucukGri() : DpxYaziStili{.agirlik = QFont::DemiBold},
                               .ipucu = QStringLiteral("Aylık: %1 gönderi · %2 story · %3 reels/video")
                                            .arg(s.icerikAdedi)
                                            .arg(s.storyAdedi)
                                            .arg(s.reelsVideoAdedi)}};
    return DpxHucre::parca(std::move(p));
}

// Makes one line of icon and count pairs and leaves out platforms without accounts: 2, 0 and 1
// give Instagram 2 and LinkedIn 1. The counts and the text for no accounts run the same callback,
// so the cell can be clicked in either case.
DpxHucre hesapHucresi(const DjMusteriSatiri &s, const std::function<void()> &ac) {
    const std::pair<const char *, qint64> sayilar[] = {{"instagram", s.sosyalSayilari.instagram},
                                                       {"facebook", s.sosyalSayilari.facebook},
                                                       {"linkedin", s.sosyalSayilari.linkedin}};
    DpxHucreSatiri satir;
    for (const auto &[kod, adet] : sayilar) {
        if (adet <= 0)
            continue;
        const QString platform = QString::fromLatin1(kod);
        satir << DpxParca::simge(platformIkonu(platform), platformRengi(platform), 12);
        satir << DpxParca::baglanti(QString::number(adet), ac);
    }
    if (satir.isEmpty())
        return DpxHucre::parca(DpxParca::baglanti(QStringLiteral("Bağlı hesap yok"), ac));
    return DpxHucre::satirlar({satir});
}

DpxListeKarti::Hal hataHali(std::exception_ptr hata) {
    // The 404 counts as a missing list only together with this exact sentence. A 404 worded
    // otherwise goes on to listeHataHali like other failures, so the text must stay equal to the
    // message DjHata gives.
    const DjHata h = DjHata::den(hata);
    // A 404 without an object body: this server does not have the client list yet.
    if (h.kod() == 404 && h.message() == QStringLiteral("Bu özellik sunucuda henüz etkin değil."))
        return DpxListeKarti::Hal::sunucudaYok;
    return listeHataHali(hata);
}

} // namespace

// The search text comes from the session and the status from the route, so coming back keeps the
// former and sets the latter anew. The controller has the screen as its parent and is deleted with
// it.
DijitalMusterilerEkrani::DijitalMusterilerEkrani(Kapsayici &oturum, const QString &durum, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum),
      denetleyici_(new DijitalMusterilerDenetleyici(
          oturum,
          {.q = dijitalMusteriSearchProvider(oturum).metin, .durum = DjMusteriSorgusu::durumOku(durum)},
          this)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("DijitalMusterilerEkrani"));
    DijitalMusterilerDenetleyici *d = denetleyici_;

    // The tiles: the total and the active count choose the status; the turnover is a figure.
    auto *kutular = new QWidget(sayfa());
    // Three tiles share the width; their 220 px minimum fits the narrowest window beside the menu.
    auto *sarma = dpxYatayDuzen(kutular, 12);
    // Adds the tile to kutucuklar_ as well as to the layout. kutucuklariYenile finds the tiles by
    // index (0 total, 1 active, 2 turnover), so the order of the calls below matters.
    const auto kutu = [&](Ikon simge, DpxRenk ton, const char *baslik, const char *birim,
                          std::function<void()> dokun) {
        auto *k = new DpxKpi({.simge = simge,
                              .ton = ton,
                              .baslik = QString::fromUtf8(baslik),
                              .deger = QStringLiteral("—"),
                              .birim = QString::fromUtf8(birim),
                              .dokun = std::move(dokun)},
                             kutular);
        k->setMinimumWidth(220);
        sarma->addWidget(k, 1);
        kutucuklar_ << k;
    };
    kutu(Ikon{0xf0c0}, DpxRenk::mavi, "Toplam Müşteri", "profil", [d] { d->durumSec(QString()); });
    kutu(Ikon{0xf058}, DpxRenk::yesil, "Aktif", "profil", [d] { d->durumSec(QStringLiteral("aktif")); });
    kutu(Ikon{0xf53a}, DpxRenk::mor, "Aylık Ciro", "/ ay", {});
    kutucuklar_.last()->setToolTip(QStringLiteral("Aktif profillerin aylık ücret toplamı"));
    ustuneEkle(kutular);

    kart_ = new DpxListeKarti(sutunlar(), 1060);
    kartKoy(kart_);
    auto *filtre = new QWidget;
    auto *satir = dpxYatayDuzen(filtre, -1, {16, 8, 16, 8});
    arama_ = new DpxGirdi({.metin = d->sorgu().q,
                           .ipucu = QStringLiteral("Ad, telefon veya e-posta"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(Tema::Palet::gri400)),
                           .degisti = [this, d](const QString &metin) {
                               // The session keeps the trimmed text for the next visit, while the
                               // controller receives the text as it was typed.
                               dijitalMusteriSearchProvider(oturum_).metin = metin.trimmed();
                               d->aramaDegisti(metin);
                           }});
    arama_->setObjectName(QStringLiteral("musteriArama"));
    arama_->setFixedWidth(320);
    // The choice's values are the query's own status strings, the empty one meaning all, so yenile
    // can hand the query's status to setDeger without translating it.
    durum_ = new DpxMiniSecim<QString>(d->sorgu().durum,
                                       {{QString(), QStringLiteral("Tümü")},
                                        {QStringLiteral("aktif"), QStringLiteral("Aktif")},
                                        {QStringLiteral("pasif"), QStringLiteral("Pasif")}},
                                       [d](const QString &v) { d->durumSec(v); });
    durum_->setObjectName(QStringLiteral("musteriDurumu"));
    satir->addWidget(arama_);
    satir->addWidget(durum_);
    satir->addStretch(1);
    kart_->ustKoy(filtre);

    tazelemeAyarla([d] { d->tazele(); });
    connect(d, &DijitalMusterilerDenetleyici::degisti, this, &DijitalMusterilerEkrani::yenile);
    // The opposite direction to the box's degisti callback: a search text announced by the
    // controller is put into the box.
    connect(d, &DijitalMusterilerDenetleyici::aramaMetni, arama_, &DpxGirdi::setMetin);
    // Rights arrive apart from the list. The menu needs no update here, since it reads yetki_ each
    // time it opens.
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalMusterilerEkrani::yenile);
    // The button is handed over to the header, so its action checks that the screen still exists
    // before using it.
    const QPointer<DijitalMusterilerEkrani> ben(this);
    auto *yeni = new DjYetkiliDugme(
        oturum_, QStringLiteral("edit"),
        {.etiket = QStringLiteral("Yeni Müşteri"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->yeniMusteri();
         }});
    yeni->setObjectName(QStringLiteral("yeniMusteri"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("musteriler"), {yeni}));
    // The load starts after the signals are connected, so that none of its changes is missed. The
    // yenile() that follows draws the present state at once instead of waiting for the first
    // signal.
    d->yukle();
    yenile();
}

DijitalMusterilerEkrani::~DijitalMusterilerEkrani() = default;

// The calendar and the accounts need no right; the other keys depend on the rights at the moment
// of the call. A new key also needs a label in menuAc, or it is not shown, and a branch in eylem,
// or it does nothing.
QStringList DijitalMusterilerEkrani::menuAnahtarlari() const {
    QStringList l;
    if (djYetkiVar(yetki_.durum(), QStringLiteral("create")))
        l << QStringLiteral("gonderi");
    l << QStringLiteral("takvim") << QStringLiteral("hesaplar");
    // Writes only for a right the server gave.
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit")))
        l << QStringLiteral("duzenle");
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("delete")))
        l << QStringLiteral("sil");
    return l;
}

// Navigation goes by cariId, but the edit, delete and detail dialogs take the profile's own id, so
// the two must not be swapped. An unknown key is ignored. Deleting and editing are coroutines that
// are not awaited here, so eylem can return before they finish.
void DijitalMusterilerEkrani::eylem(const DjMusteriSatiri &satir, const QString &anahtar) {
    const QString cari = QString::number(satir.cariId);
    if (anahtar == u"gonderi")
        ekranaGit(oturum_, QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?cari_id=") + cari);
    else if (anahtar == u"takvim")
        dijitalMusteriTakvimi(oturum_, satir.cariId);
    else if (anahtar == u"hesaplar")
        ekranaGit(oturum_, QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar?cari_id=") + cari);
    else if (anahtar == u"sil")
        silIste(satir);
    else if (anahtar == u"duzenle")
        duzenle(satir);
}

QCoro::Task<> DijitalMusterilerEkrani::yeniMusteri() {
    const QPointer<DijitalMusterilerEkrani> ben(this);
    const bool kaydedildi = co_await dijitalMusteriFormu(this, oturum_, std::nullopt);
    // ben has to be tested first: if the screen was destroyed while the form was open,
    // denetleyici_ went with it.
    if (ben && kaydedildi)
        denetleyici_->tazele();
}

// mesgulSatir_ holds for the whole table and until dijitalMusteriDuzenle finishes, saved or not:
// while row 7 is busy, an edit of row 9 is dropped too. 0 means that no row is busy.
QCoro::Task<> DijitalMusterilerEkrani::duzenle(DjMusteriSatiri satir) {
    // The row waits while its profile loads; a second press on it meanwhile does nothing.
    if (mesgulSatir_ != 0)
        co_return;
    const QPointer<DijitalMusterilerEkrani> ben(this);
    mesgulSatir_ = satir.id;
    // Setting the field changes nothing on screen; the redraw gives the row its busy icon.
    tabloyuYenile();
    const bool kaydedildi = co_await dijitalMusteriDuzenle(this, oturum_, satir.id);
    if (!ben)
        co_return;
    mesgulSatir_ = 0;
    // The card may have changed to an error or the empty state during the wait, so the table is
    // redrawn only if the card still shows it. The mark is cleared before this, or the busy icon
    // would be drawn again.
    if (kart_->hal() == DpxListeKarti::Hal::liste)
        tabloyuYenile();
    if (kaydedildi)
        denetleyici_->tazele();
}

// The row is taken by value because the coroutine outlives the call that started it; a reference
// could point to a row that is gone once the window closes.
QCoro::Task<> DijitalMusterilerEkrani::detay(DjMusteriSatiri satir) {
    const QPointer<DijitalMusterilerEkrani> ben(this);
    const bool degisti = co_await dijitalMusteriPenceresi(this, oturum_, satir.id);
    if (ben && degisti)
        denetleyici_->tazele();
}

QCoro::Task<> DijitalMusterilerEkrani::silIste(DjMusteriSatiri satir) {
    const QPointer<DijitalMusterilerEkrani> ben(this);
    // A false result leaves the rows as they are; only a reported deletion reads the list again.
    const bool silindi = co_await dijitalMusteriSil(this, oturum_, satir.cariAdi, satir.id);
    if (ben && silindi)
        denetleyici_->tazele();
}

void DijitalMusterilerEkrani::menuAc(const DjMusteriSatiri &satir) {
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<const char *, const char *> etiketler[] = {{"gonderi", "Gönderi Hazırla"},
                                                               {"takvim", "Takvim"},
                                                               {"hesaplar", "Sosyal Hesaplar"},
                                                               {"duzenle", "Düzenle"},
                                                               {"sil", "Sil"}};
    // The label table sets the order of the entries, and this list only decides which of them
    // appear.
    const QStringList anahtarlar = menuAnahtarlari();
    for (const auto &[anahtar, etiket] : etiketler) {
        const QString a = QString::fromLatin1(anahtar);
        if (!anahtarlar.contains(a))
            continue;
        // Skipped keys never get this far, so without the delete right no separator is left at the
        // end of the menu.
        if (a == u"sil")
            menu->addSeparator();
        // The menu's action runs after it closed, on a copy of the row.
        menu->addAction(QString::fromUtf8(etiket), this, [this, satir, a] { eylem(satir, a); });
    }
    menu->popup(QCursor::pos());
}

DpxDugme *DijitalMusterilerEkrani::dahaDugmesi() const {
    return kart_->daha()->dugme();
}

// Works out the whole view from the controller, so list changes and rights changes can share it.
// An error from hata() comes before a page on hand; with neither, g keeps its default state.
void DijitalMusterilerEkrani::yenile() {
    const DijitalMusterilerDenetleyici &d = *denetleyici_;
    // Refreshing is signalled only when a page is already there; a first load is not a refresh.
    yenileniyorAyarla(d.yukleniyor() && d.sonSayfa().has_value());
    // The tiles change the status too, without touching this choice, so it is set from the query
    // on each repaint.
    durum_->setDeger(d.sorgu().durum);
    kutucuklariYenile();

    DpxListeKarti::Gorunum g;
    g.tekrar = [this] {
        denetleyici_->tazele();
    };
    if (std::exception_ptr h = d.hata()) {
        g.hal = hataHali(h);
        g.metin = djHataMetni(h);
    } else if (d.sonSayfa()) {
        // A page is on hand here, so a failed load does not replace the rows; it only adds a note
        // to them.
        if (std::exception_ptr h = d.yuklemeHatasi())
            g.yenilemeHatasi = liste_gorunumu::yenilemeNotu(djHataMetni(h));
        // This can be empty although rows are loaded, when the status filter hides them all. The
        // foot is therefore set below for the empty state as well as for the list.
        if (d.gosterilenler().isEmpty()) {
            g.hal = DpxListeKarti::Hal::bos;
            // The text before the line break is the title and the text after it the body. value()
            // gives an empty string for a part that is not there, so a text of one line works too.
            const QStringList satirlar = d.bosMetni().split(u'\n');
            g.bos = {.simge = Ikon{0xf234}, .baslik = satirlar.value(0), .metin = satirlar.value(1)};
            g.bosAdi = QStringLiteral("musteriYok");
        } else {
            g.hal = DpxListeKarti::Hal::liste;
        }
        // The foot's count is of the loaded rows, those the status hides too.
        g.daha = dahaGorunumu(
            *denetleyici_, [](std::exception_ptr h) { return djHataMetni(h); },
            [this] { return denetleyici_->dahaMetni(); });
    }
    // The count is left out during the first load and after an error: toplam() returns 0 without a
    // page, which would read as having no clients.
    const bool ilk = d.ilkYukleme() || d.hata();
    kart_->baslikAyarla(Ikon{0xf0c0}, QColor::fromRgba(Tema::Palet::mavi600),
                        QStringLiteral("Müşteri Operasyonları"),
                        ilk ? QString() : QStringLiteral("%1 müşteri").arg(d.toplam()));
    // g is moved away here, so the test that follows has to ask the card for its state, not g.
    kart_->ayarla(std::move(g));
    if (kart_->hal() == DpxListeKarti::Hal::liste)
        tabloyuYenile();

    yerlesimiTamamla();
}

void DijitalMusterilerEkrani::kutucuklariYenile() {
    // Without a summary the tiles show a dash, so an unknown figure is not taken for 0.
    const std::optional<DjMusteriTutanak> t = denetleyici_->ozet();
    kutucuklar_.at(0)->degerAyarla(t ? QString::number(t->toplam) : QStringLiteral("—"),
                                   QStringLiteral("profil"));
    kutucuklar_.at(1)->degerAyarla(t ? QString::number(t->aktif) : QStringLiteral("—"),
                                   QStringLiteral("profil"));
    kutucuklar_.at(2)->degerAyarla(t ? tl(t->aylikCiro) : QStringLiteral("—"), QStringLiteral("/ ay"));
}

// Builds all rows anew. Each pass of the loop adds one row and one opacity, which keeps the two
// lists equal in length and order.
void DijitalMusterilerEkrani::tabloyuYenile() {
    const QList<DjMusteriSatiri> satirlar = denetleyici_->gosterilenler();
    QList<DpxSatir> tablo;
    QList<double> opaklik;
    tablo.reserve(satirlar.size());
    const QPointer<DijitalMusterilerEkrani> ben(this);
    for (const DjMusteriSatiri &s : satirlar) {
        // This callback and those below copy the row, because satirlar is local and gone by the
        // time of a click.
        const auto hesaplar = [ben, s] {
            if (ben)
                ben->eylem(s, QStringLiteral("hesaplar"));
        };
        // The name is the link to the client's window, so a row without one gets a text made from
        // its id, such as "Profil #42", and can still be opened.
        DpxHucreSatiri ad{DpxParca::ad(
            s.cariAdi.isEmpty() ? QStringLiteral("Profil #%1").arg(s.id) : s.cariAdi,
            [ben, s] {
                if (ben)
                    ben->detay(s);
            },
            QFont::DemiBold)};
        QList<DpxHucreSatiri> musteri{ad};
        if (!s.telefon.isEmpty())
            musteri << DpxHucreSatiri{DpxParca::metin(s.telefon, kucukGri())};
        if (!s.eposta.isEmpty())
            musteri << DpxHucreSatiri{DpxParca::metin(s.eposta, kucukGri())};
        // The row's own service name comes first, then the local name for its type, then a dash.
        QString hizmet = s.hizmetTipiAd.isEmpty() ? hizmetTipiAdi(s.hizmetTipi) : s.hizmetTipiAd;
        if (hizmet.isEmpty())
            hizmet = QStringLiteral("—");
        // Only the icon tells the busy row apart. Its menu still opens, and duzenle turns away a
        // second edit.
        DpxParca::Dugme menu{.simge = s.id == mesgulSatir_ ? Ikon{0xf110} : Ikon{0xf142},
                             .eylem =
                                 [ben, s] {
                                     if (ben)
                                         ben->menuAc(s);
                                 },
                             .ipucu = QStringLiteral("İşlemler"),
                             .ic = {8, 4, 8, 4}};
        tablo << DpxSatir{DpxHucre::satirlar(musteri),
                          DpxHucre::metin(hizmet),
                          adetHucresi(s),
                          tutarHucresi(s.aylikUcret),
                          tutarHucresi(s.reklamButcesi),
                          s.sorumluAd.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), kucukGri())
                                                : DpxHucre::metin(s.sorumluAd),
                          hesapHucresi(s, hesaplar),
                          DpxHucre::pill(durumPiliVerisi(s.durum)),
                          DpxHucre::parca(DpxParca::dugme(std::move(menu)))};
        // Only "pasif" fades the row; other status values are drawn in full.
        opaklik << (s.durum == u"pasif" ? 0.6 : 1.0);
    }
    kart_->tablo()->satirlariAyarla(std::move(tablo), std::nullopt, std::move(opaklik));
}

} // namespace tarvix
