/*
 * Shows who holds which items, with totals, filters and links to the person's card or the depot
 * screen. The data comes from a provider keyed by the search text and the include-returned flag,
 * and ciz() rebuilds everything inside govde_ from the last good summary whenever something
 * changes. The search field is the one widget carried over from one drawing to the next, so it has
 * to be taken out before govde_ is emptied. If the summary's route is not available, ciz() turns
 * to a second source, which depoYukle() reads and depoCiz() draws. Typing restarts a timer, and
 * its timeout starts a new read from whichever source is in use.
 */
#include "app/ekranlar/personel/personel_zimmet_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/yeni_personel_penceresi.h"
#include "app/ekranlar/personel/personel_karti_paneli.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The pause after the last change of the search text before a read starts, so a word typed quickly
// costs one request rather than one per letter.
constexpr int kAramaBeklemesiMs = 320;
// Longer lists scroll inside their card; the card's rows' view is never shorter than this.
constexpr qsizetype kUzunListe = 100;
constexpr int kEnAzTabloYuksekligi = 320;

DpxSatir zimmetSatiri(const ZimmetOzetSatiri &s, Kapsayici &oturum, bool degerGizli) {
    const QString kart = QStringLiteral("/personel/personeller?id=%1&sekme=zimmet").arg(s.personelId);
    // The row's actions run long after this function has returned. They hold the session by
    // pointer and the route by copy, so the session must outlive the table.
    Kapsayici *k = &oturum;
    const auto ac = [k, kart] {
        ekranaGit(*k, kart);
    };
    QStringList alt;
    if (!s.departman.isEmpty())
        alt << s.departman;
    // Returned items are the difference of the two counts: 5 in total with 3 active gives "2
    // iade". With nothing returned the part is left out.
    if (s.aktifKalem < s.toplamKalem)
        alt << QStringLiteral("%1 iade").arg(s.toplamKalem - s.aktifKalem);
    // The cases are tested in the same order as in zimmetDurumu(), so the pill's colour and its
    // text agree. Overdue items come before the test for no active ones.
    const QString durumSinifi = s.gecikmis > 0      ? QStringLiteral("rejected")
                                : s.aktifKalem == 0 ? QStringLiteral("cancelled")
                                                    : QStringLiteral("approved");
    const PrRenk renk = prDurumRengi(durumSinifi);
    DpxSatir r;
    // A value that is hidden and one that did not come both show as three dots, so neither can be
    // mistaken for a total of zero.
    r << DpxHucre::satirlar(
             {{DpxParca::ad(s.ad.isEmpty() ? QStringLiteral("—") : s.ad, ac, 600)},
              {DpxParca::metin(alt.join(QStringLiteral(" · ")), {.boyut = 11.5, .renk = QColor(P::gri500)})}})
      << DpxHucre::metin(prSayi(double(s.aktifKalem), 0), {.agirlik = QFont::Bold})
      << DpxHucre::metin(s.toplamDeger && !degerGizli ? prSayi(*s.toplamDeger, 2) + QStringLiteral(" ₺")
                                                      : QStringLiteral("•••"))
      << DpxHucre::pill({.metin = zimmetDurumu(s), .arka = renk.zemin, .yazi = renk.yazi})
      << DpxHucre::parca(DpxParca::dugme({.etiket = QStringLiteral("Kartı aç"), .eylem = ac}));
    return r;
}

} // namespace

ZimmetToplamlari ZimmetToplamlari::hesapla(const ZimmetOzeti &ozet) {
    ZimmetToplamlari t;
    double deger = 0;
    for (const ZimmetOzetSatiri &s : ozet.items) {
        // Someone who has returned everything is in the list but is not counted as a holder: rows
        // with 2, 0 and 3 active items give 2 people and 5 items.
        t.kisi += s.aktifKalem > 0 ? 1 : 0;
        t.aktifKalem += s.aktifKalem;
        t.gecikmis += s.gecikmis;
        // A row without a value adds nothing to the sum.
        deger += s.toplamDeger.value_or(0);
    }
    // Left unset when values are hidden, which makes the tile show dots instead of a sum the user
    // may not see.
    if (!ozet.degerGizli)
        t.toplamDeger = deger;
    return t;
}

// Filters the summary already in memory and keeps its order, so switching this filter needs no
// request.
QList<ZimmetOzetSatiri> zimmetSatirlari(const ZimmetOzeti &ozet, bool yalnizGecikmis) {
    QList<ZimmetOzetSatiri> l;
    for (const ZimmetOzetSatiri &s : ozet.items)
        if (!yalnizGecikmis || s.gecikmis > 0)
            l << s;
    return l;
}

// Overdue wins over the other two texts. "Hepsi iade" needs no active item and nothing overdue; a
// holder with active items and none overdue is on time.
QString zimmetDurumu(const ZimmetOzetSatiri &s) {
    if (s.gecikmis > 0)
        return QStringLiteral("%1 gecikmiş").arg(s.gecikmis);
    if (s.aktifKalem == 0)
        return QStringLiteral("Hepsi iade");
    return QStringLiteral("Zamanında");
}

PersonelZimmetEkrani::PersonelZimmetEkrani(Kapsayici &oturum, QWidget *ust)
    : PersonelIskelet(oturum, QStringLiteral("zimmet"), {}, ust), oturum_(oturum),
      anahtar_({QString(), false}), govde_(new QWidget(this)), bekleme_(new QTimer(this)) {
    setObjectName(QStringLiteral("personel-zimmet"));
    new QVBoxLayout(govde_);
    govde_->layout()->setContentsMargins(0, 0, 0, 0);
    govde_->layout()->setSpacing(14);
    ustuneEkle(govde_);
    auto *depo =
        new DpxDugme({.etiket = QStringLiteral("Depo Zimmet'i Aç"), .birincil = true, .eylem = [this] {
                          _depodaAc();
                      }});
    depo->setObjectName(QStringLiteral("zimmet-depoda-ac"));
    eylemleriAyarla({depo});
    // The search field lives across redraws: its text is the user's while typing.
    arama_ = prAramaGirdisi(QStringLiteral("Personel, ürün, zimmet no ara..."), 240, QString(),
                            [this](const QString &m) { aramaDegisti(m); });
    arama_->setObjectName(QStringLiteral("zimmet-ara"));
    bekleme_->setSingleShot(true);
    bekleme_->setInterval(kAramaBeklemesiMs);
    // The search part of the key changes here and nowhere else in this code, so anahtar_.first is
    // the text last asked for, not what the field shows at this moment.
    connect(bekleme_, &QTimer::timeout, this, [this] {
        anahtar_.first = arama_->metin().trimmed();
        if (depoModu_)
            depoYukle();
        else
            izle();
    });
    // Brings the page view's resize events to eventFilter(), which refits a long table.
    kaydirma()->viewport()->installEventFilter(this);
    // Has to come last: izle() draws at once, and ciz() already uses the body's layout and the
    // search field.
    izle();
}

// The field is deleted by hand because some drawings, such as the waiting card, leave it without a
// parent, and then no other widget would delete it.
PersonelZimmetEkrani::~PersonelZimmetEkrani() {
    arama_->setParent(nullptr);
    delete arama_;
}

void PersonelZimmetEkrani::aramaDegisti(const QString &metin) {
    // Stopping first also cancels a read that is no longer needed: going from "masa" to "masal"
    // and back within the pause sends nothing. A space added at the end counts as no change, since
    // both sides are trimmed.
    bekleme_->stop();
    if (metin.trimmed() != anahtar_.first)
        bekleme_->start();
}

void PersonelZimmetEkrani::izle() {
    // Replaces the subscription to the former key with one to the current key. son_ is left alone,
    // so the old rows stay on the screen until the new summary arrives.
    ozet_.emplace(zimmetOzetiProvider(oturum_).izle(anahtar_));
    connect(&ozet_->sinyal(), &SaglayiciSinyali::degisti, this, &PersonelZimmetEkrani::ciz);
    // The signal reports later changes, so the state the provider already has is drawn here.
    ciz();
}

void PersonelZimmetEkrani::_tazele() {
    prTazele(oturum_);
    // The depot list is read by this screen itself and not through the watched summary, so it
    // needs its own reload.
    if (depoModu_)
        depoYukle();
}

void PersonelZimmetEkrani::depoDurumuAyarla(const QString &durum) {
    // Choosing the filter that is already on sends no request. The overdue tile and the overdue
    // chip both come through here.
    if (depoDurum_ == durum)
        return;
    depoDurum_ = durum;
    depoYukle();
}

// Callers in this code drop the returned task, so a failure is not thrown to them: it arrives as a
// value and is kept in depoHata_ for the drawing.
QCoro::Task<> PersonelZimmetEkrani::depoYukle() {
    QPointer<PersonelZimmetEkrani> ben(this);
    // Each read takes the next number and compares it after the wait. If read 1 is slow and read 2
    // has been started since, read 1 finds 2 in depoNesli_ and drops its answer, whichever of them
    // came back first.
    const int nesil = ++depoNesli_;
    PersonelIstemci *istemci = &personelIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<DepoZimmetSayfasi>> gorev =
        yanitiBekle(istemci->depoZimmeti(depoDurum_, anahtar_.first));
    IstekYaniti<DepoZimmetSayfasi> yanit = co_await std::move(gorev);
    std::optional<DepoZimmetSayfasi> &sayfa = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // A newer read (another filter or search) wins over this one.
    if (!ben || nesil != depoNesli_)
        co_return;
    // After a failed read the earlier page stays. depoCiz() looks at the page first, so the error
    // shows only while there is no page at all.
    if (sayfa)
        depo_ = std::move(sayfa);
    // Written on success too, which clears an earlier error.
    depoHata_ = hata;
    ciz();
}

void PersonelZimmetEkrani::_depodaAc(const QString &kisi) {
    ekranaGit(oturum_, PersonelKartiPaneli::zimmetRotasi(kisi, std::nullopt));
}

void PersonelZimmetEkrani::yalnizGecikmisAyarla(bool acik) {
    // Redraws without a read, as the summary in memory has all the rows this filter needs.
    yalnizGecikmis_ = acik;
    ciz();
}

void PersonelZimmetEkrani::iadeDahilAyarla(bool acik) {
    // Unlike the overdue filter this one is part of the provider's key, so a change means a new
    // subscription and perhaps a request; an equal value is stopped here.
    if (anahtar_.second == acik)
        return;
    anahtar_.second = acik;
    izle();
}

// Draws the whole body anew from the provider's state. It ends in one of three ways: the depot
// view, a waiting or error card, or the summary with its tiles and table. It can run at any time,
// since whatever must last is held in members and not in the widgets.
void PersonelZimmetEkrani::ciz() {
    const auto &durum = ozet_->durum();
    // The last summary is kept through a reload or an error, so a failed refresh does not empty
    // the screen.
    if (durum.deger)
        son_ = durum.deger;
    // The refresh mark is for a reload over visible data; a first load has its own card below.
    yenileniyorAyarla(durum.yukleniyor && son_.has_value());
    // Emptying the body would otherwise delete the field together with the text being typed.
    arama_->setParent(nullptr);
    orgBosalt(govde_);
    govde_->layout()->addWidget(prSerit(
        QStringLiteral(
            "Zimmet tek kaynaktan yönetilir: burası Depo › Zimmet kayıtlarının personel görünümüdür. Ürün "
            "vermek, iade almak ve kayıt geçmişi için Depo Zimmet ekranını kullanın."),
        false, {}, {}, govde_));
    // The switch needs a finished failure and no summary to show. While the provider is still
    // loading, an older error is not acted upon.
    if (!son_ && durum.hata && !durum.yukleniyor && PersonelHata::den(durum.hata).rotaYok()) {
        if (!depoModu_) {
            // Set before the read starts, because depoYukle() ends by calling ciz(), which comes
            // through here again and would start another read each time.
            depoModu_ = true;
            arama_->setIpucu(QStringLiteral("Kişi ya da ürün ara..."));
            depoYukle();
        }
        depoCiz();
        return;
    }
    if (!son_) {
        QPointer<PersonelZimmetEkrani> ben(this);
        // During loading the card gets neither an error nor a retry action, even if the provider
        // still carries the error of the attempt before.
        const bool hatali = durum.hata && !durum.yukleniyor;
        std::function<void()> tekrar;
        if (hatali)
            tekrar = [ben] {
                if (ben)
                    ben->_tazele();
            };
        govde_->layout()->addWidget(personelDurumKarti(hatali ? durum.hata : nullptr,
                                                       personelSahipMi(oturum_), std::move(tekrar),
                                                       QStringLiteral("/personel/zimmet")));
        return;
    }
    const ZimmetOzeti &ozet = *son_;
    // Computed from the full summary and not from the filtered rows, so the tiles stay the same
    // when the overdue filter hides people.
    const ZimmetToplamlari t = ZimmetToplamlari::hesapla(ozet);
    QPointer<PersonelZimmetEkrani> ben(this);
    const auto kutu = [](const char *ad, const char *baslik, QString deger, QString birim, DpxRenk ton,
                         char32_t simge, std::optional<QColor> renk = std::nullopt,
                         std::function<void()> dokun = {}) {
        auto *k = new DpxKpi({.simge = Ikon{simge},
                              .ton = ton,
                              .baslik = QString::fromUtf8(baslik),
                              .deger = std::move(deger),
                              .birim = std::move(birim),
                              .degerRengi = renk,
                              .dokun = std::move(dokun)});
        k->setObjectName(QStringLiteral("zimmet-kpi-") + QLatin1String(ad));
        return k;
    };
    QList<QWidget *> kutular{
        kutu("kisi", "Zimmetli Personel", prSayi(double(t.kisi), 0), QStringLiteral("kişi"), DpxRenk::mavi,
             0xf0c0),
        kutu("kalem", "Zimmetli Kalem", prSayi(double(t.aktifKalem), 0), QStringLiteral("kalem"),
             DpxRenk::camgobegi, 0xf49e),
        // With its kuruş, as the rows under it give each person's value.
        kutu("deger", "Zimmetteki Değer", t.toplamDeger ? prSayi(*t.toplamDeger, 2) : QStringLiteral("•••"),
             t.toplamDeger ? QStringLiteral("₺") : QString(), DpxRenk::yesil, 0xf3d1),
        kutu("gecikmis", "Gecikmiş", prSayi(double(t.gecikmis), 0), QStringLiteral("kalem"), DpxRenk::kirmizi,
             0xf071, t.gecikmis > 0 ? std::optional<QColor>(DpxRenk(DpxRenk::kirmizi).koyu()) : std::nullopt,
             [ben] {
                 if (ben)
                     ben->yalnizGecikmisAyarla(true);
             })};
    govde_->layout()->addWidget(new PrKpiIzgarasi(kutular, 210, govde_));
    // These items belong to people without a staff card and so have no row below; the strip
    // accounts for them when there are any.
    if (ozet.personelDisiAktif > 0) {
        QWidget *s =
            prSerit(QStringLiteral("%1 aktif kalem personel kartı olmayan kişilere (serbest adla) verilmiş; "
                                   "Depo Zimmet'te görünür.")
                        .arg(ozet.personelDisiAktif),
                    true, {}, {}, govde_);
        s->setObjectName(QStringLiteral("zimmet-kartsiz"));
        govde_->layout()->addWidget(s);
    }

    // The rows in a list of their own: the table makes a row's cells only when it first shows it.
    const auto satirlar =
        std::make_shared<const QList<ZimmetOzetSatiri>>(zimmetSatirlari(ozet, yalnizGecikmis_));
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 0);
    const bool iade = anahtar_.second;
    auto *tumu = new PrHap({.etiket = QStringLiteral("Tümü"), .secili = !yalnizGecikmis_, .eylem = [ben] {
                                if (ben)
                                    ben->yalnizGecikmisAyarla(false);
                            }});
    auto *gec =
        new PrHap({.etiket = QStringLiteral("Gecikmişi olanlar"), .secili = yalnizGecikmis_, .eylem = [ben] {
                       if (ben)
                           ben->yalnizGecikmisAyarla(true);
                   }});
    // The chip works as a switch: it asks for the opposite of the state it was drawn with, and the
    // drawing that follows makes a new chip with the new state.
    auto *iadeHap = new PrHap({.etiket = QStringLiteral("İade edilenler dahil"),
                               .simge = iade ? std::optional<Ikon>(kOrgTik) : std::nullopt,
                               .secili = iade,
                               .eylem = [ben, iade] {
                                   if (ben)
                                       ben->iadeDahilAyarla(!iade);
                               }});
    iadeHap->setObjectName(QStringLiteral("zimmet-iade-dahil"));
    d->addWidget(prSuzgecSeridi({tumu, gec, iadeHap, arama_}, icerik));
    // Stays null when the filter leaves no rows, which the check after the card relies on.
    DpxTablo *tablo = nullptr;
    if (satirlar->isEmpty()) {
        d->addWidget(new DpxBos(Ikon{0xf49e}, QStringLiteral("Bu süzgeçle zimmetli personel yok."), icerik));
    } else {
        tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Personel"), 1),
                              DpxSutun::sabit(QStringLiteral("Aktif Kalem"), 100, true),
                              DpxSutun::sabit(QStringLiteral("Değer"), 120, true),
                              DpxSutun::sabit(QStringLiteral("Durum"), 116),
                              DpxSutun::sabit(QString(), 120, true)},
                             760, icerik);
        tablo->setObjectName(QStringLiteral("zimmet-tablosu"));
        // A long list scrolls inside the card, which then fills the page's view: a table as tall
        // as thousands of holders made and measured every row on each filter. Set before the
        // rows, which the table lays out as soon as it has them.
        if (satirlar->size() > kUzunListe)
            tablo->kendiKaydirirAyarla(true);
        Kapsayici *k = &oturum_;
        const bool degerGizli = ozet.degerGizli;
        // The table calls this after ciz() has returned, so it holds the shared list and copies of
        // the flag and the session pointer. A reference to the summary could dangle once son_ is
        // replaced.
        tablo->satirKurucuAyarla(int(satirlar->size()), [satirlar, k, degerGizli](int i) {
            return zimmetSatiri(satirlar->at(i), *k, degerGizli);
        });
        d->addWidget(tablo);
    }
    // The count is of the rows after filtering, so it can be lower than the number of people on
    // the tile, or higher when returned items are included.
    DpxKartBasligi *baslik = prKartBasligi(Ikon{0xf49e}, P::mavi500, QStringLiteral("Kimde Ne Var"),
                                           QStringLiteral("%1 personel").arg(satirlar->size()));
    auto *kart = new DpxKart(baslik, icerik);
    kart->setObjectName(QStringLiteral("zimmet-karti"));
    govde_->layout()->addWidget(kart);
    // Null for a table that does not scroll by itself, so a list of 100 rows keeps its natural
    // height and one of 101 is fitted to the view.
    uzunTablo_ = tablo && tablo->kendiKaydirir() ? tablo : nullptr;
    if (uzunTablo_) {
        // What the card holds besides the rows' view: its header band, the chips and its border.
        kartCercevesi_ = kart->sizeHint().height() - tablo->sizeHint().height();
        tabloYuksekliginiAyarla();
    }
}

// Called after a long table is drawn and on every resize of the page view; without a long table it
// does nothing.
void PersonelZimmetEkrani::tabloYuksekliginiAyarla() {
    if (!uzunTablo_)
        return;
    // Scrolled down to the card, the page shows it whole: the rows scroll in the card, and the
    // page's height no longer follows the number of holders.
    const QMargins m = icerik()->contentsMargins();
    // With a view of 900, margins of 20 above and below and 120 for the card's frame, the rows get
    // 740. A view of 400 would leave 240, so the minimum of 320 applies and the page itself
    // scrolls.
    const int gorunen = kaydirma()->viewport()->height() - m.top() - m.bottom() - kartCercevesi_;
    uzunTablo_->setFixedHeight(std::max(kEnAzTabloYuksekligi, gorunen));
}

bool PersonelZimmetEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // The page's view, not the screen: the view takes its new size after the screen has had its own.
    if (nesne == kaydirma()->viewport() && olay->type() == QEvent::Resize)
        tabloYuksekliginiAyarla();
    // The event is passed on after the refit, so the base class still sees the resize.
    return PersonelIskelet::eventFilter(nesne, olay);
}

// Draws the depot's list into a body that ciz() has already emptied and given its notice strip;
// calling it alone would add a second copy under the first. A page is drawn if there is one,
// otherwise the missing right, the error or the waiting card.
void PersonelZimmetEkrani::depoCiz() {
    QPointer<PersonelZimmetEkrani> ben(this);
    if (!depo_) {
        // A 403 is answered with the name of the right to ask for and no retry button, as trying
        // again would not grant it.
        if (depoHata_ && PersonelHata::den(depoHata_).kod() == 403) {
            QWidget *s = prSerit(QStringLiteral("Zimmet listesi Depo (stok) görüntüleme yetkisi gerektirir. "
                                                "Yöneticinizden \"Stok › Görüntüle\" iznini isteyin."),
                                 true, {}, {}, govde_);
            s->setObjectName(QStringLiteral("zimmet-depo-yetkisi"));
            govde_->layout()->addWidget(s);
            return;
        }
        std::function<void()> tekrar;
        // Without an error the first read is still running, so the card gets no retry action.
        if (depoHata_)
            tekrar = [ben] {
                if (ben)
                    ben->depoYukle();
            };
        govde_->layout()->addWidget(personelDurumKarti(depoHata_, personelSahipMi(oturum_), std::move(tekrar),
                                                       QStringLiteral("/personel")));
        return;
    }
    const DepoZimmetSayfasi &sayfa = *depo_;
    // The tiles are left out when the answer has no totals. The numbers are the server's and are
    // not summed from the rows below.
    if (sayfa.kpi) {
        const DepoZimmetKpi &k = *sayfa.kpi;
        const auto kutu = [](const char *ad, const char *baslik, QString deger, const char *birim,
                             DpxRenk ton, char32_t simge, std::optional<QColor> renk = std::nullopt,
                             std::function<void()> dokun = {}) {
            auto *w = new DpxKpi({.simge = Ikon{simge},
                                  .ton = ton,
                                  .baslik = QString::fromUtf8(baslik),
                                  .deger = std::move(deger),
                                  .birim = QString::fromUtf8(birim),
                                  .degerRengi = renk,
                                  .dokun = std::move(dokun)});
            w->setObjectName(QStringLiteral("zimmet-depo-kpi-") + QLatin1String(ad));
            return w;
        };
        govde_->layout()->addWidget(new PrKpiIzgarasi(
            {kutu("kisi", "Zimmetli Kişi", prSayi(double(k.kisi), 0), "kişi", DpxRenk::mavi, 0xf0c0),
             kutu("kalem", "Zimmetli Kalem", prSayi(double(k.aktif), 0), "kalem", DpxRenk::camgobegi, 0xf49e),
             kutu("deger", "Zimmetteki Değer", prSayi(k.toplamDeger, 2), "₺", DpxRenk::yesil, 0xf3d1),
             kutu("gecikmis", "Gecikmiş", prSayi(double(k.gecikmis), 0), "kalem", DpxRenk::kirmizi, 0xf071,
                  k.gecikmis > 0 ? std::optional<QColor>(DpxRenk(DpxRenk::kirmizi).koyu()) : std::nullopt,
                  [ben] {
                      // Here the overdue filter is sent with the request, so the tile starts a new
                      // read, whereas in the summary view it only redraws.
                      if (ben)
                          ben->depoDurumuAyarla(QStringLiteral("gecikmis"));
                  })},
            210, govde_));
    }
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 0);
    // The chips show the filter last asked for, which can be ahead of the rows if a redraw comes
    // before its answer.
    auto *tumu = new PrHap({.etiket = QStringLiteral("Tümü"), .secili = depoDurum_.isEmpty(), .eylem = [ben] {
                                if (ben)
                                    ben->depoDurumuAyarla(QString());
                            }});
    auto *gec = new PrHap(
        {.etiket = QStringLiteral("Gecikmişi olanlar"), .secili = depoDurum_ == u"gecikmis", .eylem = [ben] {
             if (ben)
                 ben->depoDurumuAyarla(QStringLiteral("gecikmis"));
         }});
    d->addWidget(prSuzgecSeridi({tumu, gec, arama_}, icerik));
    // Also reached when the overdue filter or the search finds nobody.
    if (sayfa.kisiler.isEmpty()) {
        d->addWidget(new DpxBos(Ikon{0xf49e}, QStringLiteral("Kimsede zimmetli ürün yok."), icerik));
    } else {
        auto *tablo = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Kişi"), 1), DpxSutun::sabit(QStringLiteral("Kalem"), 80, true),
             DpxSutun::sabit(QStringLiteral("Değer"), 120, true),
             DpxSutun::sabit(QStringLiteral("En Yakın İade"), 116),
             DpxSutun::sabit(QStringLiteral("Durum"), 116), DpxSutun::sabit(QString(), 120, true)},
            820, icerik);
        tablo->setObjectName(QStringLiteral("zimmet-depo-tablosu"));
        QList<DpxSatir> rows;
        for (const DepoZimmetKisisi &k : sayfa.kisiler) {
            // Copied because k refers into depo_, which the next read replaces while the button's
            // action may still be called.
            const QString anahtar = k.anahtar;
            const auto ac = [ben, anahtar] {
                if (ben)
                    ben->_depodaAc(anahtar);
            };
            // The colour and the pill's text below depend on the same test, so they change
            // together.
            const PrRenk renk =
                prDurumRengi(k.gecikmis > 0 ? QStringLiteral("rejected") : QStringLiteral("approved"));
            DpxSatir r;
            r << DpxHucre::satirlar(
                     {{DpxParca::ad(k.ad.isEmpty() ? QStringLiteral("—") : k.ad, ac, 600)},
                      {DpxParca::metin(k.altSatir(), {.boyut = 11.5, .renk = QColor(P::gri500)})}})
              << DpxHucre::metin(prSayi(double(k.kalem), 0), {.agirlik = QFont::Bold})
              << DpxHucre::metin(prSayi(k.toplamDeger, 2) + QStringLiteral(" ₺"))
              << DpxHucre::metin(k.enYakinIade.isEmpty() ? QStringLiteral("Süresiz") : prTarih(k.enYakinIade))
              << DpxHucre::pill({.metin = k.gecikmis > 0 ? QStringLiteral("%1 gecikmiş").arg(k.gecikmis)
                                                         : QStringLiteral("Zamanında"),
                                 .arka = renk.zemin,
                                 .yazi = renk.yazi})
              << DpxHucre::parca(DpxParca::dugme({.etiket = QStringLiteral("Depo'da aç"), .eylem = ac}));
            rows << r;
        }
        // All rows are made at once here, unlike the summary table, which builds a row when it is
        // first shown.
        tablo->satirlariAyarla(rows);
        d->addWidget(tablo);
    }
    DpxKartBasligi *baslik = prKartBasligi(Ikon{0xf49e}, P::mavi500, QStringLiteral("Kimde Ne Var"),
                                           QStringLiteral("%1 kişi").arg(sayfa.kisiler.size()));
    auto *kart = new DpxKart(baslik, icerik);
    kart->setObjectName(QStringLiteral("zimmet-depo-karti"));
    govde_->layout()->addWidget(kart);
}

} // namespace tarvix
