/*
 * Shows the invoice queue as filter chips, a table and a pager, and keeps it fresh while items are
 * still being worked on. Filter and page changes go to liste_, whose signal brings control back to
 * ciz(), which rebuilds header and body from the list's current state. sonSuzgec_ remembers which
 * filter the last loaded page belongs to; gosterilenSayfa() and tik() compare it with the chosen
 * filter so that rows of one filter are not shown or polled under another. Opening a row runs the
 * detail drawer, and the drawer's result decides where to go next.
 */
#include "app/ekranlar/fatura/fat_kuyruk_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata_metni.h"
#include "app/ekranlar/fatura/fat_kuyruk_detay.h"
#include "app/ekranlar/fatura/fat_kuyruk_parcalari.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// "tumu" has no branch of its own and falls through to the general text at the end.
QString bosMetniIcin(const QString &suzgec) {
    if (suzgec == u"acik")
        return QStringLiteral("Kuyrukta bekleyen fatura yok.");
    if (suzgec == u"bekliyor")
        return QStringLiteral("Sırada bekleyen fatura yok.");
    if (suzgec == u"kontrol")
        return QStringLiteral("Kontrol bekleyen kayıt yok.");
    if (suzgec == u"hata")
        return QStringLiteral("Hatalı kayıt yok.");
    if (suzgec == u"kesildi")
        return QStringLiteral("Kuyruktan kesilen fatura yok.");
    if (suzgec == u"iptal")
        return QStringLiteral("İptal edilen kayıt yok.");
    return QStringLiteral("Kuyruk boş.");
}

// A cell with one main line and a smaller grey one below. An empty second text leaves a single
// line instead of a blank one.
DpxHucre ikiSatir(DpxParca ilk, const QString &ikinci) {
    QList<DpxHucreSatiri> s{{std::move(ilk)}};
    if (!ikinci.isEmpty())
        s << DpxHucreSatiri{DpxParca::metin(ikinci, {.boyut = 11.2, .renk = QColor(gri500)})};
    return DpxHucre::satirlar(s);
}

} // namespace

FatKuyrukListesi::FatKuyrukListesi(Kapsayici &oturum, FatSayfaAnahtari sorgu, QObject *ust)
    : SayfaliListe(fatKuyrukProvider(oturum), std::move(sorgu), ust) {}

// The filter text from outside goes through fatKuyrukSuzgec() first, so an unknown value opens the
// "acik" list, at page 1.
FatKuyrukEkrani::FatKuyrukEkrani(Kapsayici &oturum, QString durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), liste_(new FatKuyrukListesi(oturum, {fatKuyrukSuzgec(durum), 1}, this)),
      secenekler_(fatSeceneklerProvider(oturum).izle(0)), zamanlayici_(new QTimer(this)),
      dizi_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("fatura-kuyruk"));
    // Needed for keyPressEvent() to see F5: a plain QWidget takes no keyboard focus by default.
    setFocusPolicy(Qt::StrongFocus);
    dizi_->setContentsMargins(20, 16, 20, 16);
    dizi_->setSpacing(12);
    // The header has a container of its own outside the scroll area, so it stays in place while
    // the list scrolls, and ciz() can empty it without touching the body.
    baslikYeri_ = new QWidget(this);
    baslikYeri_->setLayout(new QVBoxLayout);
    baslikYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    dizi_->addWidget(baslikYeri_);
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma->viewport()->setAutoFillBackground(false);
    auto *sutun = new QWidget;
    sutun->setLayout(new QVBoxLayout);
    sutun->layout()->setContentsMargins(0, 0, 0, 0);
    kaydirma->setWidget(sutun);
    dizi_->addWidget(kaydirma, 1);
    govde_ = sutun;
    zamanlayici_->setInterval(kYenilemeMs);
    connect(zamanlayici_, &QTimer::timeout, this, &FatKuyrukEkrani::tik);
    // The timer runs for as long as the screen exists; whether a tick reads anything is decided in
    // tik().
    zamanlayici_->start();
    connect(&secenekler_.sinyal(), &SaglayiciSinyali::degisti, this, &FatKuyrukEkrani::ciz);
    connect(liste_, &SayfaliListeTemeli::degisti, this, &FatKuyrukEkrani::ciz);
    // Draws the first state at once, since the signals connected above report only later changes.
    ciz();
}

FatKuyrukEkrani::~FatKuyrukEkrani() = default;

// Choosing the active filter again does nothing, so the current page is kept. A different filter
// starts at page 1, because the old page number means nothing in another list.
void FatKuyrukEkrani::suzgecSec(const QString &suzgec) {
    if (suzgec == this->suzgec())
        return;
    liste_->filtrele({suzgec, 1});
}

void FatKuyrukEkrani::sayfayaGit(int sayfa) {
    // Only the lower bound is held here: 0 or a negative number becomes page 1.
    liste_->sayfayaGit(std::max(1, sayfa));
}

// The page that may be shown under the chosen filter. Going from page 1 to 2 of "acik" keeps page
// 1 visible until 2 arrives, as the filter is unchanged. Going from "acik" to "hata" gives nothing
// until the new page is there, because sonSuzgec_ is still "acik".
std::optional<FatKuyrukSayfa> FatKuyrukEkrani::gosterilenSayfa() const {
    if (liste_->guncel() || (liste_->sonSayfa() && sonSuzgec_ == suzgec()))
        return liste_->sonSayfa();
    return std::nullopt;
}

bool FatKuyrukEkrani::yenileniyorYazisi() const {
    return yenileniyorYazisi_;
}

QString FatKuyrukEkrani::sayfaMetni() const {
    return sayfaMetni_;
}

QString FatKuyrukEkrani::bosMetni() const {
    return bosMetni_;
}

void FatKuyrukEkrani::tik() {
    // Only a page of this filter with an item on its way is worth reading again; the other
    // invoice data stays as it is.
    const std::optional<FatKuyrukSayfa> &son = liste_->sonSayfa();
    if (!son || sonSuzgec_ != suzgec() || !son->suruyor())
        return;
    liste_->tazele();
    // The details are read again along with the list, so an open drawer follows the item too.
    fatKuyrukDetayProvider(oturum_).yenile();
}

// The address to come back to from an invoice. "acik" is the default and needs no parameter;
// "hata" gives "/faturalar/kuyruk?durum=hata". The page number is not part of it.
QString FatKuyrukEkrani::donusRotasi() const {
    return suzgec() == u"acik" ? QStringLiteral("/faturalar/kuyruk")
                               : QStringLiteral("/faturalar/kuyruk?durum=") + suzgec();
}

QCoro::Task<> FatKuyrukEkrani::ayrintiAc(FatKuyrukOzet ozet) {
    QPointer<FatKuyrukEkrani> ben(this);
    const QVariant sonuc = co_await fatKuyrukDetayPenceresi(this, oturum_, std::move(ozet));
    // The screen may have been deleted while the drawer was open, so ben is tested before any
    // member is used. An invalid QVariant means the drawer closed without a choice.
    if (!ben || !sonuc.isValid())
        co_return;
    // The type of the result picks the target: a text is a route to follow, anything else is read
    // as an invoice id. toLongLong() gives 0 for a value it cannot convert, and the test for id >
    // 0 then stops the navigation.
    if (sonuc.typeId() == QMetaType::QString)
        ekranaGit(oturum_, sonuc.toString());
    else if (const qint64 id = sonuc.toLongLong(); id > 0)
        fatDetayaGit(oturum_, id, donusRotasi());
}

void FatKuyrukEkrani::keyPressEvent(QKeyEvent *olay) {
    // Keys that fatF5Tazele() does not take go on to the base class, so they can still reach the
    // parent widgets.
    if (!fatF5Tazele(olay, [this] { fatTazele(oturum_); }))
        QWidget::keyPressEvent(olay);
}

void FatKuyrukEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is asked for one event loop turn later, when showing has finished. With this as the
    // context object, the call is dropped if the screen is deleted before then.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

// Rebuilds everything from liste_ and secenekler_. There are three outcomes: nothing has ever
// loaded, so a status card fills the body; only another filter's page is known, so the chips stay
// and a status card replaces the list; or a page of this filter is shown.
void FatKuyrukEkrani::ciz() {
    // Recorded only when the list is up to date. During a filter change the old value stays, and
    // that is how gosterilenSayfa() notices that the last page belongs to another filter.
    if (liste_->guncel())
        sonSuzgec_ = suzgec();
    const std::optional<FatKuyrukSayfa> sayfa = gosterilenSayfa();
    const std::optional<FatKuyrukSayfa> &son = liste_->sonSayfa();
    const bool yukleniyor = liste_->yukleniyor();
    // No error is shown while a load is running. Otherwise a failed load comes before a failed
    // refresh.
    const std::exception_ptr hata =
        yukleniyor ? nullptr : (liste_->hata() ? liste_->hata() : liste_->yenilemeHatasi());
    // If this filter has no page yet, the counters come from the last page of the other filter, so
    // the numbers do not vanish from the chips and the tab during a switch.
    std::optional<FatKuyrukSayac> sayac;
    if (sayfa)
        sayac = sayfa->sayac;
    else if (son)
        sayac = son->sayac;
    QPointer<FatKuyrukEkrani> ben(this);
    Kapsayici *oturum = &oturum_;

    // The header, with this page's counters on its tab.
    while (QLayoutItem *o = baslikYeri_->layout()->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // Deletion is put off because the click behind this redraw may come from a button in
            // this very header. Deleting the layout item below does not delete its widget.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    // The callback captures the session pointer, not the screen, as a refresh needs nothing else.
    auto *yenile = new DpxDugme({.etiket = QStringLiteral("Yenile"),
                                 .simge = Ikon{0xf2f9},
                                 .eylem = [oturum] { fatTazele(*oturum); },
                                 .ipucu = QStringLiteral("Yenile (F5)")});
    auto *web =
        new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"), .simge = Ikon{0xf35d}, .eylem = [] {
                          fatWebdeAc(QStringLiteral("/faturalar/kuyruk"));
                      }});
    const auto &sec = secenekler_.durum();
    baslikYeri_->layout()->addWidget(new FatModulBaslik(
        oturum_,
        {.aktif = QStringLiteral("kuyruk"),
         .aciklama = QStringLiteral("Trendyol e-Faturam yanıt vermediği için henüz kesilemeyen faturalar."),
         .eylemler = {yenile, web},
         .izinler = sec.deger ? sec.deger->izinler : FatIzinler{},
         .kuyrukSayac = sayac}));

    // The body is built anew: the old one goes at the next turn.
    QLayout *gd = govde_->layout();
    while (QLayoutItem *o = gd->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    // Reset before the early return below, so the accessors do not report texts from an earlier
    // drawing.
    yenileniyorYazisi_ = false;
    sayfaMetni_.clear();
    bosMetni_.clear();
    const auto tekrar = [oturum] {
        fatTazele(*oturum);
    };
    // Without any page there are no counters and no rows, so the card with the loading or error
    // state stands alone. hata is null here while loading.
    if (!sayfa && !son) {
        gd->addWidget(new FatDurumKarti(hata, tekrar, QStringLiteral("/faturalar/kuyruk")));
        return;
    }
    auto *icerik = new QWidget;
    auto *id = dpxDikeyDuzen(icerik, 12);
    id->addWidget(new FatNot(
        QStringLiteral("Trendyol e-Faturam yanıt vermediğinde kesilemeyen faturalar burada bekler ve "
                       "otomatik yeniden denenir; istek TYE'ye ulaşmış olabilirse yeniden göndermeden "
                       "önce TYE'de aranır — aynı fatura iki kez kesilmez."),
        QStringLiteral("bilgi"), icerik));
    // An error beside a page that can still be shown: the old rows stay and the message goes above
    // them.
    if (hata && sayfa) {
        auto *satir = new QWidget(icerik);
        auto *sd = dpxYatayDuzen(satir);
        // The wording depends on which page failed. With page 1 shown and 2 asked for, it reads
        // "Sayfa 2 alınamadı: …"; if the shown page is the one asked for, it was a refresh that
        // failed.
        const QString metin = sayfa->sayfa == istenenSayfa()
                                  ? QStringLiteral("Liste tazelenemedi: ") + fatHataMetni(hata)
                                  : QStringLiteral("Sayfa ") + QString::number(istenenSayfa()) +
                                        QStringLiteral(" alınamadı: ") + fatHataMetni(hata);
        auto *not_ = new FatNot(metin, QStringLiteral("hata"), satir);
        not_->setObjectName(QStringLiteral("kuyruk-hata"));
        sd->addWidget(not_, 1);
        // Held weakly, since the list object can be deleted before the button is clicked.
        const QPointer<FatKuyrukListesi> liste(liste_);
        sd->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                    .eylem =
                                        [liste] {
                                            if (liste)
                                                liste->tazele();
                                        }}),
                      0, Qt::AlignTop);
        id->addWidget(satir);
    }

    // The chips.
    auto *cipler = new QWidget(icerik);
    auto *cd = new SarmaliDuzen(8, 6, false, cipler);
    cd->setContentsMargins(0, 0, 0, 0);
    cd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    struct Cip {
        // The keys are plain ASCII and read as Latin-1 below; the labels hold Turkish letters and
        // have to go through fromUtf8().
        const char *anahtar, *etiket;
        std::optional<qint64> sayi;
        std::optional<QRgb> vurgu;
    };
    // Only the first three chips carry a count; without counters they show none instead of a zero.
    // "bekliyor" is a valid filter but has no chip, so a screen opened with it shows no chip as
    // selected.
    const QList<Cip> kCipler{
        {"acik", "Açık", sayac ? std::optional<qint64>(sayac->acik) : std::nullopt, std::nullopt},
        {"kontrol", "Kontrol gerekli", sayac ? std::optional<qint64>(sayac->kontrol) : std::nullopt,
         amber600},
        {"hata", "Hata", sayac ? std::optional<qint64>(sayac->hata) : std::nullopt, kirmizi600},
        {"kesildi", "Kesildi", std::nullopt, std::nullopt},
        {"iptal", "İptal", std::nullopt, std::nullopt},
        {"tumu", "Tümü", std::nullopt, std::nullopt}};
    for (const Cip &c : kCipler) {
        const QString anahtar = QString::fromLatin1(c.anahtar);
        auto *cip = new FinCip({.etiket = QString::fromUtf8(c.etiket),
                                .sayi = c.sayi,
                                .secili = anahtar == suzgec(),
                                .vurgu = c.vurgu,
                                .dokun =
                                    [ben, anahtar] {
                                        if (ben)
                                            ben->suzgecSec(anahtar);
                                    }},
                               cipler);
        cip->setObjectName(QStringLiteral("kuyruk-cip-") + anahtar);
        cd->addWidget(cip);
    }
    // The note depends on the same suruyor() test that lets tik() read the list again, so it
    // disappears once the page has no item on its way.
    if (sayfa && sayfa->suruyor()) {
        yenileniyorYazisi_ = true;
        cd->addWidget(
            fatYazi(QStringLiteral("30 sn'de bir yenilenir"), 11.5, gri500, cipler, QFont::Normal, false));
    }
    if (yukleniyor)
        cd->addWidget(new DpxDonenSimge(14, mavi600, cipler));
    id->addWidget(cipler);

    // The list card.
    QWidget *kartIci = nullptr;
    // Reached when only another filter's page is known: the card takes the place of the list, and
    // the chips above stay usable.
    if (!sayfa) {
        kartIci = new FatDurumKarti(hata, tekrar, QStringLiteral("/faturalar/kuyruk"));
    } else if (sayfa->kayitlar.isEmpty()) {
        // Kept in the member as well, so bosMetni() returns exactly the text on the card.
        bosMetni_ = bosMetniIcin(suzgec());
        kartIci = new DpxKart(new DpxBos(Ikon{0xf0ae}, bosMetni_));
    } else {
        auto *kutu = new QWidget;
        auto *kd = dpxDikeyDuzen(kutu, 8);
        // Whole in the 840 px an 1100 px window leaves it: the columns as narrow as their two lines
        // allow, the state's second badge on a line of its own, no sideways scroll.
        auto *tablo = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("#"), 110), DpxSutun::esnek(QStringLiteral("Alıcı"), 3),
             DpxSutun::sabit(QStringLiteral("Tür / Kaynak"), 116),
             DpxSutun::sabit(QStringLiteral("Tutar"), 116, true), DpxSutun::esnek(QStringLiteral("Durum"), 2),
             DpxSutun::sabit(QStringLiteral("Deneme"), 130), DpxSutun::sabit(QString(), 44)},
            kFatKuyrukTabloGenisligi, kutu);
        tablo->setObjectName(QStringLiteral("kuyruk-tablo"));
        QList<DpxSatir> satirlar;
        for (const FatKuyrukOzet &o : sayfa->kayitlar) {
            // The row is copied into the callback because the page is a local value that ends with
            // this function. The number, the buyer's name and the arrow button share this one
            // callback.
            const auto ac = [ben, o] {
                if (ben)
                    ben->ayrintiAc(o);
            };
            DpxParca no{DpxParca::Baglanti{.metin = u'#' + QString::number(o.id),
                                           .eylem = ac,
                                           .stil = {.agirlik = QFont::Bold, .renk = QColor(mavi600)},
                                           .ipucu = {}}};
            // Seven cells, in the order of the columns above; the last column has no title and
            // holds the arrow button.
            satirlar << DpxSatir{
                ikiSatir(std::move(no), crTarihSaat(o.olusturma)),
                ikiSatir(DpxParca::ad(o.aliciUnvan.isEmpty() ? QStringLiteral("—") : o.aliciUnvan, ac),
                         o.aliciVkn),
                ikiSatir(DpxParca::metin(o.belgeTipi.isEmpty() ? QStringLiteral("—") : o.belgeTipi),
                         o.kaynak),
                DpxHucre::metin(crSayi(o.tutar, 2) + u' ' + paraSimgesi(o.paraBirimi),
                                {.agirlik = QFont::DemiBold}),
                fatKuyrukDurumHucreMetni(o),
                ikiSatir(DpxParca::metin(fatKuyrukDenemeMetni(o)), fatKuyrukZamanMetni(o)),
                DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf054},
                                                 .eylem = ac,
                                                 .ipucu = QStringLiteral("Ayrıntı"),
                                                 .ic = QMargins(8, 5, 8, 5)}))};
        }
        tablo->satirlariAyarla(satirlar);
        kd->addWidget(tablo);
        const qint64 sayfaSayisi = sayfa->sayfaSayisi();
        if (sayfaSayisi > 1) {
            // The number of the page on screen, which differs from istenenSayfa() while another
            // page is loading.
            const int gosterilen = int(sayfa->sayfa);
            // With page 1 shown and 2 on its way, this reads "Sayfa 2 yükleniyor…". In the other
            // cases it gives the position and the total number of items.
            sayfaMetni_ = yukleniyor && istenenSayfa() != gosterilen
                              ? QStringLiteral("Sayfa ") + QString::number(istenenSayfa()) +
                                    QStringLiteral(" yükleniyor…")
                              : DpxSayfalama::sayfaMetni(gosterilen, int(sayfaSayisi)) +
                                    QStringLiteral(" · ") + fatAdet(sayfa->toplam) + QStringLiteral(" kayıt");
            // The pager counts from the shown page, and yukleniyor tells it that a load is
            // running.
            DpxSayfaHesabi h;
            h.sayfa = gosterilen;
            h.sayfaSayisi = int(sayfaSayisi);
            h.toplam = sayfa->toplam;
            auto a = DpxSayfalama::Ayar::etiketliHesaptan(
                h,
                [ben](int n) {
                    if (ben)
                        ben->sayfayaGit(n);
                },
                yukleniyor);
            // Replaces the pager's own count text, so the pager and sayfaMetni() say the same.
            a.sayim = sayfaMetni_;
            a.kenar = QMargins(12, 0, 12, 10);
            auto *pager = new DpxSayfalama(std::move(a), kutu);
            pager->onceki()->setObjectName(QStringLiteral("kuyruk-onceki"));
            pager->sonraki()->setObjectName(QStringLiteral("kuyruk-sonraki"));
            kd->addWidget(pager);
        }
        kartIci = new DpxKart(kutu);
        // Half opacity marks rows that are about to be replaced by another page. A refresh of the
        // same page does not dim them, so the regular polling causes no flicker.
        // setGraphicsEffect() gives the card ownership of the effect.
        if (yukleniyor && sayfa->sayfa != istenenSayfa()) {
            auto *saydam = new QGraphicsOpacityEffect(kartIci);
            saydam->setOpacity(0.5);
            kartIci->setGraphicsEffect(saydam);
        }
    }
    kartIci->setObjectName(QStringLiteral("kuyruk-liste"));
    id->addWidget(kartIci);
    // Takes up the spare height, so a short list stays at the top instead of being spread out.
    id->addStretch(1);
    gd->addWidget(icerik);
}

} // namespace tarvix
