/*
 * Shows the payments list with its filters, total tiles and row actions, and above it a band of
 * writes whose outcome is unknown. The controller holds the query and the last page; its change
 * signal leads to yenile(), which redraws tiles, selectors, card and table from it. Tiles and
 * table are rebuilt only if their signature changed, except that a change in the busy rows
 * rebuilds the table directly. Row actions and the band's buttons run as coroutines that check the
 * screen still exists after waiting, then read the lists again through listeleriTazele(). The band
 * follows the session's payment writes by a signal of its own.
 */
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/odeme/dijital_odeme_formu.h"
#include "app/ekranlar/dijital/odeme/dijital_tahsil_penceresi.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/satir_eylemi_akisi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;

// enAzlar: what each column's cells were measured to need (none: the columns as drawn). The
// room the fixed ones leave goes to the names when those are shortened (at 1100 px), while a wide
// window keeps the columns as drawn.
QList<DpxSutun> sutunlar(const QList<qreal> &enAzlar = {}) {
    // The order of these eight columns is the order of the cells tabloyuYenile() puts into each
    // row, so a column added or moved here has to change there too.
    QList<DpxSutun> l{
        DpxSutun::esnek(QStringLiteral("Müşteri"), 28), DpxSutun::esnek(QStringLiteral("Kalem"), 18),
        DpxSutun::sabit(QStringLiteral("Dönem"), 82),   DpxSutun::sabit(QStringLiteral("Tutar"), 116, true),
        DpxSutun::sabit(QStringLiteral("Vade"), 112),   DpxSutun::sabit(QStringLiteral("Fatura"), 60),
        DpxSutun::sabit(QStringLiteral("Durum"), 116),  DpxSutun::sabit(QString(), 190, true)};
    // Only columns with a fixed width take the measured need; the flexible ones are skipped. Both
    // lengths bound the loop, so an empty list leaves the columns as drawn.
    for (int i = 0; i < int(l.size()) && i < int(enAzlar.size()); ++i)
        if (l[i].genislik)
            l[i] = l[i].verirEnAzIle(enAzlar[i]);
    return l;
}

// A row action's button as drawn; its action is the row's.
DpxParca::Dugme eylemDugmesi(const QString &e, bool mesgul) {
    if (e == u"tahsil")
        return {.etiket = QStringLiteral("Tahsil et"), .simge = Ikon{0xf00c}, .ic = {10, 5, 10, 5}};
    if (e == u"duzenle")
        return {.simge = Ikon{0xf303}, .ipucu = QStringLiteral("Düzenle"), .ic = {8, 5, 8, 5}};
    // Any other action name is drawn as delete. Its icon is the one that changes while the row's
    // write runs; the collect and edit buttons look the same.
    return {
        .simge = mesgul ? Ikon{0xf110} : Ikon{0xf1f8}, .ipucu = QStringLiteral("Sil"), .ic = {8, 5, 8, 5}};
}

DpxYaziStili kucukGri() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri400)};
}

DpxHucre tire() {
    return DpxHucre::metin(QStringLiteral("—"), kucukGri());
}

const QColor kKirmizi = QColor::fromRgba(Tema::Palet::kirmizi600);

QString kisaNot(const QString &m) {
    // Line breaks and runs of spaces become one space, so a note typed on three lines stays one
    // line in the cell. The pattern is static because it is used for each row of each redraw.
    static const QRegularExpression kBosluk(QStringLiteral("\\s+"));
    return m.trimmed().replace(kBosluk, QStringLiteral(" "));
}

} // namespace

// The first query comes from the route's values. The controller is a child of the screen, which is
// why callbacks of the screen's own widgets can hold it as a plain pointer.
DijitalOdemelerEkrani::DijitalOdemelerEkrani(Kapsayici &oturum, const QString &durum, qint64 cariId,
                                             QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum),
      denetleyici_(
          new DijitalOdemelerDenetleyici(oturum, DijitalOdemelerDenetleyici::rotadan(durum, cariId), this)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), bugun_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("DijitalOdemelerEkrani"));
    DijitalOdemelerDenetleyici *d = denetleyici_;
    const QPointer<DijitalOdemelerEkrani> ben(this);
    // A row whose write runs is drawn busy, and drawn again when it ends.
    mesguller_ = new SatirMesgulleri(this);
    // Calls tabloyuYenile() without a signature on purpose: busy rows are not part of TabloImzasi,
    // so yenile() would find nothing changed and leave the buttons as they were. The table is left
    // alone while the card shows something other than the list.
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] {
        if (kart_ && kart_->hal() == DpxListeKarti::Hal::liste)
            tabloyuYenile();
    });

    // The writes whose outcome stayed open, above everything they may have changed.
    auto *bant = new QFrame(sayfa());
    bant->setObjectName(QStringLiteral("odemeBelirsizBandi"));
    bant->setStyleSheet(
        QStringLiteral(
            "QFrame#odemeBelirsizBandi { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(Tema::Palet::amber50), Tema::stilRengi(Tema::Palet::amber200)));
    bant_ = bant;
    bantSatirlari_ = dpxDikeyDuzen(bant, 6, {14, 10, 14, 10});
    bant->hide();
    ustuneEkle(bant);

    kutuYeri_ = new QWidget(sayfa());
    dpxDikeyDuzen(kutuYeri_);
    ustuneEkle(kutuYeri_);

    // The columns fit a 1100 px window's page: no sideways scroll, so the row actions' column
    // pinned at the right covers no caption ("FATURA").
    kart_ = new DpxListeKarti(sutunlar(), kDpxDarPencereTabloGenisligi);
    // A page turned repaints the rows alone, over the table's own white.
    kart_->tabloZemininiBoyasin(true);
    kartKoy(kart_);
    auto *filtre = new QWidget;
    auto *satir = dpxYatayDuzen(filtre, 10, {16, 8, 16, 8});
    // Both selectors start without items; suzgecleriYenile() fills them from the controller's
    // choices, at first from the yenile() at the end of this constructor.
    musteri_ = new DpxSecici<qint64>(d->sorgu().cariId, {}, [d](const qint64 &id) { d->musteriSec(id); });
    musteri_->setObjectName(QStringLiteral("odemeMusteri"));
    musteri_->setFixedWidth(280);
    durum_ = new DpxSecici<QString>(d->sorgu().durum, {}, [d](const QString &k) { d->durumSec(k); });
    durum_->setObjectName(QStringLiteral("odemeDurum"));
    durum_->setFixedWidth(210);
    temizle_ = new DpxBaglanti(QStringLiteral("Süzgeçleri temizle"), [d] { d->suzgecleriTemizle(); });
    temizle_->setObjectName(QStringLiteral("suzgecleriTemizle"));
    satir->addWidget(musteri_);
    satir->addWidget(durum_);
    satir->addWidget(temizle_);
    satir->addStretch(1);
    kart_->ustKoy(filtre);

    tazelemeAyarla([d] { d->tazele(); });
    connect(d, &DijitalOdemelerDenetleyici::degisti, this, &DijitalOdemelerEkrani::yenile);
    // A change of rights alters the row actions and whether names are links. Both are in the
    // table's signature, so yenile() builds the rows again even though the page is the same.
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalOdemelerEkrani::yenile);
    DijitalOdemeYazmalari &yazmalar = dijitalOdemeYazmalari(oturum_);
    connect(&yazmalar, &DijitalOdemeYazmalari::degisti, this, &DijitalOdemelerEkrani::bandiYenile);
    auto *yeni = new DjYetkiliDugme(
        oturum_, QStringLiteral("edit"),
        {.etiket = QStringLiteral("Yeni Ödeme"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->yeniOdeme();
         }});
    yeni->setObjectName(QStringLiteral("yeniOdeme"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("odemeler"), {yeni}));

    // A payment write left open (in a window since closed, or at the last exit) comes back open;
    // each is read back once now, and settles by itself when the server shows it.
    for (const QString &anahtar : yazmalar.acikAnahtarlar())
        if (const std::optional<DjOdemeAnahtari> a = DjOdemeAnahtari::oku(anahtar))
            yazmalar.akis(*a).durumuSor();
    // Drawn last, because the band, the card and the selectors used by these two calls have to
    // exist. Later redraws come from the signals connected above.
    bandiYenile();
    yenile();
}

DijitalOdemelerEkrani::~DijitalOdemelerEkrani() = default;

QList<DpxKpi *> DijitalOdemelerEkrani::kutucuklar() const {
    return kutular_ ? kutular_->findChildren<DpxKpi *>() : QList<DpxKpi *>{};
}

// The rights come in a fixed order, edit before delete, so two lists with the same rights compare
// equal in the table's signature.
QStringList DijitalOdemelerEkrani::eylemHaklari() const {
    QStringList l;
    for (const QString hak : {QStringLiteral("edit"), QStringLiteral("delete")})
        if (djYazmaYetkisiVar(yetki_.durum(), hak))
            l << hak;
    return l;
}

// A waiting payment offers collect and edit with the edit right alone, and delete as well with the
// delete right. A collected or cancelled one has no collect button. The stored status decides
// here, not the effective one that the pill shows.
QStringList DijitalOdemelerEkrani::satirEylemleri(const DjOdeme &o) const {
    QStringList l;
    const QStringList haklar = eylemHaklari();
    const bool duzenler = haklar.contains(u"edit");
    if (duzenler && o.durum != u"tahsil_edildi" && o.durum != u"iptal")
        l << QStringLiteral("tahsil");
    if (duzenler)
        l << QStringLiteral("duzenle");
    if (haklar.contains(u"delete"))
        l << QStringLiteral("sil");
    return l;
}

bool DijitalOdemelerEkrani::satirMesgul(qint64 id) const {
    return mesguller_->mesgul(id);
}

// The dashboard is read again along with the cached pages, since a payment written from this
// screen can change what it shows.
void DijitalOdemelerEkrani::listeleriTazele() {
    denetleyici_->tumSayfalariTazele();
    dijitalDashboardProvider(oturum_).yenile();
}

void DijitalOdemelerEkrani::yenile() {
    const DijitalOdemelerDenetleyici &d = *denetleyici_;
    // The refresh mark is for a reload over rows already on screen; a first load has no page yet
    // and is shown by the card's own state.
    yenileniyorAyarla(d.yukleniyor() && d.sonSayfa().has_value());
    kutucuklariYenile();
    suzgecleriYenile();
    const bool suzgecli = d.suzgecVar();
    // An empty list is worded by the filter: with one set, nothing matches it; without one, there
    // is no payment yet and the text points to the new payment button.
    DpxListeKarti::Gorunum g = listeGorunumu(
        *denetleyici_,
        {.hataMetni = [](std::exception_ptr h) { return djHataMetni(h); },
         .bos = suzgecli ? DpxBos::Ayar{.simge = Ikon{0xf543},
                                        .metin = QStringLiteral("Bu süzgeçlere uyan ödeme kaydı yok.")}
                         : DpxBos::Ayar{.simge = Ikon{0xf543},
                                        .metin = QStringLiteral(
                                            "Henüz ödeme kaydı yok.\n\"Yeni Ödeme\" ile ilk kaydı açın.")},
         .bosAdi = QStringLiteral("odemeYok")});
    kart_->baslikAyarla(Ikon{0xf53a}, QColor::fromRgba(Tema::Palet::yesil700),
                        QStringLiteral("Ödeme ve Tahsilat"), d.sonSayfa() ? d.kayitMetni() : QString());
    // The card gets its new state first, as the check below asks it whether it shows the list at
    // all.
    kart_->ayarla(std::move(g));
    // A page turn tells the list of its query and its load before the new page is in, with the
    // rows on screen unchanged: those rows are not made again.
    if (kart_->hal() == DpxListeKarti::Hal::liste)
        if (std::optional<TabloImzasi> imza = tabloImzasi(); imza != tabloImzasi_)
            tabloyuYenile(std::move(imza));
    yerlesimiTamamla();
    // A page past the end after a delete: the last page, once this frame is drawn.
    if (d.sayfaDuzeltmesi() && !duzeltmeBekliyor_) {
        // yenile() can run several times before the timer fires, and the flag keeps it to one
        // pending move. Moving to the page straight from here would start a new query, and with it
        // another redraw, in the middle of this one.
        duzeltmeBekliyor_ = true;
        QTimer::singleShot(0, this, [this] {
            duzeltmeBekliyor_ = false;
            // Asked again instead of using the earlier answer: the user may have changed the
            // filter or the page in the meantime, and then there may be nothing to correct.
            if (const std::optional<int> s = denetleyici_->sayfaDuzeltmesi())
                denetleyici_->sayfayaGit(*s);
        });
    }
}

void DijitalOdemelerEkrani::kutucuklariYenile() {
    const std::optional<DjOdemeSayfasi> &s = denetleyici_->sonSayfa();
    const DjOdemeToplam t = s ? s->liste.toplam : DjOdemeToplam{};
    const QString secili = denetleyici_->sorgu().durum;
    struct Kutu {
        Ikon simge;
        DpxRenk ton;
        const char *baslik;
        double deger;
        QRgb renk;
        const char *durum;
    };
    const Kutu kutular[] = {
        {Ikon{0xf017}, DpxRenk::amber, "Bekleyen", t.bekleyen, Tema::Palet::amber600, "bekliyor"},
        {Ikon{0xf071}, DpxRenk::kirmizi, "Geciken", t.geciken, Tema::Palet::kirmizi600, "gecikti"},
        {Ikon{0xf058}, DpxRenk::yesil, "Bu Ay Tahsil Edilen", t.tahsilEdilenBuAy, Tema::Palet::yesil700,
         "tahsil_edildi"}};
    // Signature of the tiles: the filter, a question mark while there is no page, and the three
    // sums with two decimals, such as "gecikti|1200.00|300.00|0.00". Without the mark, sums of
    // zero from a first reply would equal the empty start and the tiles would keep their dashes.
    QString imza = secili + (s ? QString() : QStringLiteral("?"));
    for (const Kutu &k : kutular)
        imza += QLatin1Char('|') + QString::number(k.deger, 'f', 2);
    if (imza == kutuImzasi_ && kutular_)
        return;
    kutuImzasi_ = imza;
    // The tiles are made again only when a figure or the filter changed: three small widgets.
    auto *izgara = new DjIzgara(230, 12);
    izgara->setObjectName(QStringLiteral("odemeKutulari"));
    DijitalOdemelerDenetleyici *d = denetleyici_;
    for (const Kutu &k : kutular) {
        const QString durum = QString::fromLatin1(k.durum);
        const bool bu = secili == durum;
        // A sum is coloured when it is above zero. Without a page the tile shows a dash, so an
        // unknown sum is not taken for 0.
        auto *kpi = new DpxKpi(
            {.simge = k.simge,
             .ton = k.ton,
             .baslik = QString::fromUtf8(k.baslik),
             .deger = s ? tl(k.deger) : QStringLiteral("—"),
             .degerRengi = k.deger > 0 ? std::optional<QColor>(QColor::fromRgba(k.renk)) : std::nullopt,
             .dokun = [d, durum] { d->kutucukSec(durum); },
             .secili = bu});
        kpi->setObjectName(QStringLiteral("kutu_") + durum);
        kpi->setToolTip(bu ? QStringLiteral("Süzgeci kaldır")
                           : QStringLiteral("Yalnız bu durumdakileri göster"));
        izgara->ekle(kpi);
    }
    // deleteLater and not delete, because a click on one of these tiles can lead here through
    // kutucukSec(): the old tile must outlive its own click handler.
    if (kutular_)
        kutular_->deleteLater();
    kutular_ = izgara;
    kutuYeri_->layout()->addWidget(izgara);
}

namespace {
// Sets a selector's items and value only when they differ from what it shows: each set lists the
// items again (the client selector holds every client), which a page turn need not pay.
template <class T>
void seciciyiAyarla(DpxSecici<T> *secici, const QList<DpxSecenek<T>> &ogeler, const T &deger) {
    const QList<DpxSecenek<T>> &eski = secici->ogeler();
    // Compares value and label in order, so a renamed client counts as a change although its id
    // stayed the same.
    const bool ayni = eski.size() == ogeler.size() &&
                      std::equal(eski.begin(), eski.end(), ogeler.begin(), [](const auto &a, const auto &b) {
                          return a.deger == b.deger && a.etiket == b.etiket;
                      });
    if (!ayni)
        secici->setOgeler(ogeler);
    // After new items the value is set again even if it is the same, so the selection belongs to
    // the new list.
    if (!ayni || secici->gosterilen() != std::optional<T>(deger))
        secici->setDeger(deger);
}
} // namespace

// The selected values come from the query, not from the last click on a selector, so a tile or the
// link that clears the filters moves the selectors too.
void DijitalOdemelerEkrani::suzgecleriYenile() {
    const DijitalOdemelerDenetleyici &d = *denetleyici_;
    QList<DpxSecenek<qint64>> m;
    for (const auto &[id, ad] : d.musteriSecenekleri())
        m << DpxSecenek<qint64>{id, ad};
    seciciyiAyarla(musteri_, m, d.sorgu().cariId);
    QList<DpxSecenek<QString>> s;
    for (const auto &[kod, ad] : d.durumSecenekleri())
        s << DpxSecenek<QString>{kod, ad};
    seciciyiAyarla(durum_, s, d.sorgu().durum);
    temizle_->setVisible(d.suzgecVar());
}

std::optional<DijitalOdemelerEkrani::TabloImzasi> DijitalOdemelerEkrani::tabloImzasi() const {
    const std::optional<DjOdemeSayfasi> &s = denetleyici_->sonSayfa();
    if (!s)
        return std::nullopt;
    const DjOdemeSorgusu &q = denetleyici_->sorgu();
    // The rows are compared by the address and count of the list's data, not by content: a QList
    // that is merely copied shares its data, so an unchanged page is recognised without walking
    // its rows. The pointer is for comparing alone and must not be read through. The day is
    // included because the overdue lines count from it, the client and status because the table's
    // height key uses them.
    return TabloImzasi{.satirlar = s->liste.odemeler.constData(),
                       .adet = s->liste.odemeler.size(),
                       .bugun = bugun_(),
                       .adBaglanti = djYetkiVar(yetki_.durum(), QStringLiteral("edit")),
                       .eylemHaklari = eylemHaklari(),
                       .cariId = q.cariId,
                       .durum = q.durum};
}

// Builds the rows, fits the columns to them and hands both to the table. yenile() passes the
// signature it compared; a caller without one forces a rebuild and has the signature taken here.
void DijitalOdemelerEkrani::tabloyuYenile(std::optional<TabloImzasi> imza) {
    const std::optional<DjOdemeSayfasi> &s = denetleyici_->sonSayfa();
    if (!s)
        return;
    // The signature the caller has just taken, with its day: asking the clock for the local day
    // looks at the zone file again.
    tabloImzasi_ = imza ? std::move(imza) : tabloImzasi();
    const DjOdemeListesi &l = s->liste;
    // The signature has a value here: tabloImzasi() returns none just when there is no page, and
    // that case has already left above.
    const QDate bugun = tabloImzasi_->bugun;
    const bool adBaglanti = tabloImzasi_->adBaglanti;
    const QPointer<DijitalOdemelerEkrani> ben(this);
    QList<DpxSatir> tablo;
    QList<double> opaklik;
    tablo.reserve(l.odemeler.size());
    // The callbacks below keep their own copy of the payment, since a click can come after a
    // reload has replaced the list that held it.
    for (const DjOdeme &o : l.odemeler) {
        const QString ad = o.cariAdi.trimmed().isEmpty() ? QStringLiteral("—") : o.cariAdi.trimmed();
        QList<DpxHucreSatiri> musteri;
        if (adBaglanti)
            musteri << DpxHucreSatiri{DpxParca::ad(
                ad,
                [ben, o] {
                    if (ben)
                        ben->duzenle(o);
                },
                QFont::Bold)};
        else
            musteri << DpxHucreSatiri{DpxParca::metin(ad, {.agirlik = QFont::Bold})};
        if (const QString not_ = kisaNot(o.tahsilatNotlari); !not_.isEmpty()) {
            DpxParca p = DpxParca::metin(not_, kucukGri());
            // The cell shows the note on one line, while the tooltip keeps its line breaks.
            // std::get fits because DpxParca::metin has just made the part a text.
            std::get<DpxParca::Metin>(p.icerik).ipucu = o.tahsilatNotlari.trimmed();
            musteri << DpxHucreSatiri{p};
        }
        const bool gecikti = o.efektifDurum == u"gecikti";
        DpxHucre vade = tire();
        if (!o.vadeTarihi.trimmed().isEmpty()) {
            QList<DpxHucreSatiri> v{DpxHucreSatiri{DpxParca::metin(
                tarihSaat(o.vadeTarihi),
                gecikti ? DpxYaziStili{.agirlik = QFont::Bold, .renk = kKirmizi} : DpxYaziStili{})}};
            // Due on 10 May and seen on 13 May, an overdue payment gets the line "3 gün gecikti".
            // One marked overdue with a due day of today gives 0 days and keeps just the red date.
            if (const qint64 gun = DijitalOdemelerDenetleyici::gecikmeGunu(o.vadeTarihi, bugun);
                gecikti && gun > 0)
                v << DpxHucreSatiri{DpxParca::metin(QStringLiteral("%1 gün gecikti").arg(gun),
                                                    {.boyut = 11.5, .renk = kKirmizi})};
            vade = DpxHucre::satirlar(v);
        }
        DpxHucre fatura = tire();
        if (o.faturaKesildi) {
            fatura = DpxHucre::metin(QStringLiteral("\uf058"));
            DpxParca p = DpxParca::simge(Ikon{0xf058}, QColor::fromRgba(Tema::Palet::yesil700), 13);
            fatura = DpxHucre::satirlar({DpxHucreSatiri{p}});
        }
        QString etiket = o.durumAd;
        // Without a name from the reply the label is looked up by the effective status in the
        // list's dictionary. If that has no such code either, the label stays empty and is left to
        // djOdemeDurumPiliVerisi().
        if (etiket.trimmed().isEmpty())
            for (const auto &[kod, ad2] : l.durumlar)
                if (kod == o.efektifDurum)
                    etiket = ad2;
        QList<DpxHucreSatiri> durum{
            DpxHucreSatiri{DpxParca::pill(djOdemeDurumPiliVerisi(o.efektifDurum, etiket))}};
        // The collection day is shown by the stored status, so a day kept on a payment that is not
        // collected does not appear.
        if (o.durum == u"tahsil_edildi" && !o.tahsilatTarihi.trimmed().isEmpty())
            durum << DpxHucreSatiri{DpxParca::metin(tarihSaat(o.tahsilatTarihi), kucukGri())};
        const bool mesgul = mesguller_->mesgul(o.id);
        DpxHucreSatiri eylemler;
        for (const QString &e : satirEylemleri(o)) {
            DpxParca::Dugme b = eylemDugmesi(e, mesgul);
            // A busy row keeps its buttons but they get no action, so another press cannot start a
            // second write on the same payment. The rebuild at the end of the write gives the
            // actions back.
            if (!mesgul && e == u"tahsil")
                b.eylem = [ben, o] {
                    if (ben)
                        ben->tahsilEt(o);
                };
            else if (!mesgul && e == u"duzenle")
                b.eylem = [ben, o] {
                    if (ben)
                        ben->duzenle(o);
                };
            else if (!mesgul)
                b.eylem = [ben, o] {
                    if (ben)
                        ben->sil(o);
                };
            eylemler << DpxParca::dugme(std::move(b));
        }
        // Eight cells in the order of sutunlar(). A month below 1 means no period and shows a
        // dash.
        tablo << DpxSatir{DpxHucre::satirlar(musteri),
                          DpxHucre::metin(djOdemeKalemAdi(o, l.kalemler)),
                          o.donemAy >= 1 ? DpxHucre::metin(o.donemMetni()) : tire(),
                          DpxHucre::metin(tl(o.tutar), {.agirlik = QFont::Bold,
                                                        .renk = QColor::fromRgba(Tema::Palet::gri900)}),
                          vade,
                          fatura,
                          DpxHucre::satirlar(durum),
                          DpxHucre::satirlar({eylemler})};
        // Added in step with the rows, as the table receives it as a separate list: one entry for
        // each row, with cancelled payments faded.
        opaklik << (o.durum == u"iptal" ? 0.55 : 1.0);
    }
    // The page's own cells measured: the room its dates, amounts, pills and buttons leave goes
    // to its names. Only the fixed columns' needs shape the columns; the names' and the items'
    // differ on every page, and a change of columns is a second reset and layout of the old rows.
    QList<qreal> olculen = dpxSutunIhtiyaclari(*kart_->tablo(), tablo);
    // Flexible columns are set to 0, a value sutunlar() skips for them. With that, a page with
    // longer names but the same fixed needs compares equal to the last one, and the columns stay.
    for (int c = 0; c < int(olculen.size()) && c < int(kart_->tablo()->sutunlar().size()); ++c)
        if (!kart_->tablo()->sutunlar()[c].genislik)
            olculen[c] = 0;
    if (olculen != olculenler_) {
        olculenler_ = std::move(olculen);
        kart_->tablo()->sutunlariAyarla(sutunlar(olculenler_));
    }
    // A page turn keeps the table's height: the rows' heights differ from page to page (a note, an
    // overdue line), and a table that followed them moved the pager from under the pointer and
    // laid out and painted the whole screen again at each turn. Another filter, or a page of
    // another row count (the last one), is as tall as its rows.
    const DjOdemeSorgusu &q = denetleyici_->sorgu();
    // The key is the client, the status and the row count, such as "42|gecikti|25". Turning to
    // another full page repeats it and keeps the height, while a last page of 7 rows makes a new
    // key. The size is read before the rows are moved away below.
    kart_->tablo()->yukseklikKorumasiAyarla(
        QStringLiteral("%1|%2|%3").arg(q.cariId).arg(q.durum).arg(tablo.size()));
    kart_->tablo()->satirlariAyarla(std::move(tablo), std::nullopt, std::move(opaklik));
}

// Rebuilds the whole band from the keys of the writes still open and hides it when there are none.
void DijitalOdemelerEkrani::bandiYenile() {
    DijitalOdemeYazmalari &y = dijitalOdemeYazmalari(oturum_);
    // takeAt passes the layout item to the caller, so it is deleted here, while its widget goes by
    // deleteLater: the button that was just pressed may sit in a row being removed.
    while (QLayoutItem *i = bantSatirlari_->takeAt(0)) {
        if (QWidget *w = i->widget())
            w->deleteLater();
        delete i;
    }
    QStringList acik;
    for (const QString &a : y.acikAnahtarlar())
        acik << a;
    bant_->setVisible(!acik.isEmpty());
    if (acik.isEmpty())
        return;
    auto *baslik =
        new QLabel(QStringLiteral("Sonucu belirsiz ödeme işlemleri: sunucuya ulaşmış olabilirler. Önce "
                                  "durumlarını sorgulayın; \"Tekrar dene\" aynı işlem numarasıyla "
                                  "gönderir, çift kayıt oluşmaz."),
                   bant_);
    baslik->setWordWrap(true);
    baslik->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(Tema::stilRengi(Tema::Palet::amber800)));
    bantSatirlari_->addWidget(baslik);
    const QPointer<DijitalOdemelerEkrani> ben(this);
    for (const QString &anahtar : acik) {
        const std::optional<DjOdemeAnahtari> a = DjOdemeAnahtari::oku(anahtar);
        if (!a)
            continue;
        const Akis &f = y.akis(*a);
        auto *satir = new QWidget(bant_);
        satir->setObjectName(QStringLiteral("belirsiz_") + anahtar);
        auto *s = dpxYatayDuzen(satir);
        auto *metin = new QLabel(y.aciklama(anahtar), satir);
        // The description can hold names typed by users. As plain text they are shown as typed,
        // where QLabel's automatic mode could read them as rich text.
        metin->setTextFormat(Qt::PlainText);
        metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800)));
        s->addWidget(metin, 1);
        // While a write is being asked about or sent, its three buttons are off, so no second
        // action starts on the same flow.
        const bool mesgul = f.sorguluyor() || f.asama() == YazmaAsamasi::gonderiliyor;
        // The position in this table is the action number bantEylemi() gets: 0 asks, 1 counts the
        // write as saved, 2 tries again. Reordering the buttons means changing the numbers there
        // as well.
        const std::pair<const char *, const char *> dugmeler[] = {{"Durumu sorgula", "durumuSorgula"},
                                                                  {"Kaydedildi say", "kaydedildiSay"},
                                                                  {"Tekrar dene", "tekrarDene"}};
        for (int i = 0; i < 3; ++i) {
            auto *b = new DpxDugme({.etiket = QString::fromUtf8(dugmeler[i].first),
                                    .eylem =
                                        [ben, anahtar, i] {
                                            if (ben)
                                                ben->bantEylemi(anahtar, i);
                                        },
                                    .ic = {10, 5, 10, 5}},
                                   satir);
            b->setObjectName(QString::fromLatin1(dugmeler[i].second));
            b->setEnabled(!mesgul);
            s->addWidget(b);
        }
        bantSatirlari_->addWidget(satir);
    }
}

// The key is taken by value because the button that started the action, and the key held in its
// callback, can be gone before the wait ends: the band is rebuilt when the writes change.
QCoro::Task<> DijitalOdemelerEkrani::bantEylemi(QString anahtar, int eylem) {
    const std::optional<DjOdemeAnahtari> a = DjOdemeAnahtari::oku(anahtar);
    if (!a)
        co_return;
    const QPointer<DijitalOdemelerEkrani> ben(this);
    Akis &f = dijitalOdemeYazmalari(oturum_).akis(*a);
    QString hata;
    try {
        // Asking has two outcomes worth a message: the server has no trace of the write, or it
        // could not be reached. The first points to a retry, the second to asking again. A write
        // that was found is told below by its stage.
        if (eylem == 0) {
            const YazmaSorgusu s = co_await f.durumuSor();
            if (s == YazmaSorgusu::yok)
                hata = QStringLiteral(
                    "Sunucuda bu işlemin izi yok. \"Tekrar dene\" aynı işlem numarasıyla gönderir.");
            else if (s == YazmaSorgusu::ulasilamadi)
                hata = QStringLiteral(
                    "İşlemin durumu öğrenilemedi. Bağlantıyı kontrol edip yeniden sorgulayın.");
        } else if (eylem == 1) {
            co_await f.kaydedildiSay();
        } else {
            co_await f.tekrarDene();
            // A retry can end without an exception and still have failed, so the reason is read
            // from the flow. An exception from any of the three actions is worded in the catch
            // below.
            if (f.asama() == YazmaAsamasi::hata && f.hata())
                hata = djHataMetni(*f.hata());
        }
    } catch (const std::exception &e) {
        hata = djHataMetni(e);
    }
    if (!ben)
        co_return;
    // The lists are read again whatever the outcome, as the write may have reached the server
    // earlier.
    listeleriTazele();
    // The flow's stage decides, not the button pressed. A write that is still open and left no
    // message shows no toast; its row stays in the band.
    if (f.asama() == YazmaAsamasi::basarili)
        dpxBildirim(window(), QStringLiteral("İşlem sonuçlandı"),
                    {.alt = dijitalOdemeYazmalari(oturum_).aciklama(anahtar)});
    else if (!hata.isEmpty())
        dpxBildirim(window(), hata, {.hata = true});
}

QCoro::Task<> DijitalOdemelerEkrani::yeniOdeme() {
    const std::optional<DjOdemeSayfasi> s = denetleyici_->sonSayfa();
    // The window needs the list's client choices and dictionaries.
    if (!s)
        co_return;
    const QPointer<DijitalOdemelerEkrani> ben(this);
    // The client the list is filtered by is preset in the form: with the filter on client 42 it
    // opens with 42, without a filter with 0.
    const bool kaydedildi =
        co_await dijitalOdemePenceresi(this, oturum_, s->liste.durumlar, s->liste.kalemler,
                                       s->liste.musteriler, denetleyici_->sorgu().cariId);
    if (ben && kaydedildi)
        listeleriTazele();
}

QCoro::Task<> DijitalOdemelerEkrani::duzenle(DjOdeme odeme) {
    const std::optional<DjOdemeSayfasi> s = denetleyici_->sonSayfa();
    if (!s)
        co_return;
    const QPointer<DijitalOdemelerEkrani> ben(this);
    // The client argument is 0 because an existing payment brings its own. The payment itself is a
    // copy, so a reload of the list while the window is open does not touch it.
    const bool kaydedildi = co_await dijitalOdemePenceresi(this, oturum_, s->liste.durumlar,
                                                           s->liste.kalemler, s->liste.musteriler, 0, odeme);
    if (ben && kaydedildi)
        listeleriTazele();
}

QCoro::Task<> DijitalOdemelerEkrani::tahsilEt(DjOdeme odeme) {
    const std::optional<DjOdemeSayfasi> s = denetleyici_->sonSayfa();
    // Collecting needs the dictionary just for the item's name, so unlike editing it goes on
    // without a page, with an empty dictionary.
    const QString kalem = djOdemeKalemAdi(odeme, s ? s->liste.kalemler : DjSozluk{});
    const QPointer<DijitalOdemelerEkrani> ben(this);
    const bool tamam = co_await dijitalTahsilEt(this, oturum_, odeme, kalem);
    if (ben && tamam)
        listeleriTazele();
}

// Asks before a delete and answers true to go on. A function set in onay_ replaces the windows and
// is told just whether the payment was collected.
QCoro::Task<bool> DijitalOdemelerEkrani::silinsinMi(bool tahsilli, QString metin, QStringList maddeler) {
    if (onay_) {
        // Copied into the coroutine, so the function being awaited stays alive even if onay_ is
        // replaced or the screen goes away meanwhile.
        const std::function<QCoro::Task<bool>(bool)> onay = onay_;
        co_return co_await onay(tahsilli);
    }
    // A collected payment is money already in the books: its record goes only after two questions.
    if (tahsilli) {
        DjTehlikeliOnay a{
            .baslik = QStringLiteral("Ödeme kaydı silinsin mi?"),
            .metin = metin,
            .maddeler = maddeler,
            .onayEtiketi = QStringLiteral("Sil"),
            .ikinciMetin = QStringLiteral("Bu ödeme tahsil edilmiş. Kaydı yine de silmek istiyor musunuz?"),
            .ikinciOnayEtiketi = QStringLiteral("Evet, sil")};
        co_return co_await djTehlikeliOnay(this, std::move(a));
    }
    const DpxOnayAyari ayar{.metin = metin, .maddeler = maddeler, .tehlike = true};
    const QString baslik = QStringLiteral("Ödeme kaydı silinsin mi?");
    const QString onay = QStringLiteral("Sil");
    co_return co_await dpxOnay(this, baslik, onay, ayar);
}

// Deletes a payment after confirmation, on a write flow of its own, with the row marked busy
// through mesguller_. satirEylemi() runs the steps; this method prepares the texts, the body and
// the callbacks for it.
QCoro::Task<> DijitalOdemelerEkrani::sil(DjOdeme odeme) {
    const std::optional<DjOdemeSayfasi> s = denetleyici_->sonSayfa();
    const QString kalem = djOdemeKalemAdi(odeme, s ? s->liste.kalemler : DjSozluk{});
    QStringList p;
    if (const QString ad = odeme.cariAdi.trimmed(); !ad.isEmpty())
        p << ad;
    // The same line, client · item · amount, is the question's text and the description sent with
    // the write. A payment without a client name starts with the item.
    p << kalem << tl(odeme.tutar);
    const QString metin = p.join(QStringLiteral(" · "));
    const QStringList maddeler{QStringLiteral("Kayıt ödeme listesinden ve raporlardan kaldırılır."),
                               QStringLiteral("Cari hesap, kasa ya da faturada değişiklik olmaz.")};
    const bool tahsilli = odeme.durum == u"tahsil_edildi";
    // A key for deleting, apart from the key the form uses for saving the same payment, so an open
    // save and an open delete remain two separate writes.
    Akis *f = &dijitalOdemeYazmalari(oturum_).akis(DjOdemeAnahtari::sil(odeme.id));
    // The body is the id alone. It goes to the sender and, in the callback below, to the flow, so
    // a retry repeats the same request.
    const Json govde{{"id", odeme.id}};
    Json ek{{"cari_id", odeme.cariId}, {"aciklama", metin.toStdString()}};
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim gonderim = DijitalOdemeYazmalari::gonderim(istemci, DjOdemeYazmaTuru::sil, govde);
    const QString tutar = tl(odeme.tutar);
    const QPointer<DijitalOdemelerEkrani> ben(this);
    // The key is the payment's id as text, and mesguller_ is the set tabloyuYenile() asks for each
    // row: this is how the buttons of the right row lose their actions.
    SatirEylemiAyari ayar{
        .anahtar = QString::number(odeme.id),
        .mesguller = mesguller_,
        .sor = [ben, tahsilli, metin, maddeler] { return ben->silinsinMi(tahsilli, metin, maddeler); },
        .basarili = QStringLiteral("Ödeme kaydı silindi"),
        .hataBasligi = QStringLiteral("Silinemedi"),
        // Nobody knows whether it went: the list shows what the server has, the
        // band the write.
        .belirsizKutusuz = true,
        .tazele =
            [ben] {
                if (ben)
                    ben->listeleriTazele();
            }};
    // Called later than it is made, so it captures copies and not references to locals. On success
    // the server's message and the deleted amount make up the texts.
    ayar.gonder = [f, govde, gonderim, ek, tutar] {
        return satirAkistaGonder<DjKayit, DjHata>(
            f, govde, gonderim, ek, [](const DjKayit &k) { return k.mesaj; },
            [tutar](const DjKayit &) { return tutar; });
    };
    // The refresh is done by the tazele callback given above, so the returned outcome needs no
    // handling here.
    const SatirSonucu sonuc = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(sonuc)
}

} // namespace tarvix
