/*
 * Shows the ad campaigns of one client or of all, with summary figures, filters and the row
 * actions for editing and deleting. izle() subscribes to the data for the chosen client, and each
 * change of data, rights or busy rows leads to yenile(), which throws the content away and builds
 * it again through kur() and tabloKarti(). son_ keeps the last data read, so a change of client or
 * a failed read need not empty the page. form() and sil() are coroutines that may outlast the
 * screen, hence the guarded pointers, and after a success they ask for a reload instead of editing
 * the list in place.
 */
#include "app/ekranlar/dijital/reklam/dijital_reklamlar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_musteri_gerekli.h"
#include "app/ekranlar/dijital/dj_satir_yazimi.h"
#include "app/ekranlar/dijital/dj_yaniti.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/reklam/dijital_reklam_formu.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/ikon_etiketi.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;

// Row action colours: blue for edit, red for delete and for overspending, grey for a button whose
// row is busy.
const QColor kMavi = QColor::fromRgba(Tema::Palet::mavi600);
const QColor kKirmizi = QColor::fromRgba(Tema::Palet::kirmizi600);
const QColor kGri = QColor::fromRgba(Tema::Palet::gri400);

DpxYaziStili kucukGri() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri400)};
}

constexpr int kAdSutunlari = 3; // the customer, the platform and the campaign, first

// The amounts, figures, pill and buttons are as wide as the page's widest (set once the rows are
// made); the customer, the platform and the campaign share the rest (see olculenSutunlar).
QList<DpxSutun> sutunlar() {
    // The order must match the cells put into each row in tabloKarti(), and the three name columns
    // must stay first, since olculenSutunlar() replaces the shares of the first kAdSutunlari
    // columns by index.
    return {DpxSutun::esnek(QStringLiteral("Müşteri"), 18),
            DpxSutun::esnek(QStringLiteral("Platform"), 18),
            DpxSutun::esnek(QStringLiteral("Kampanya"), 22),
            DpxSutun::sabit(QStringLiteral("Bütçe"), 112, true),
            DpxSutun::sabit(QStringLiteral("Harcanan"), 124, true),
            DpxSutun::sabit(QStringLiteral("Tık / Gös / Dön"), 138, true),
            DpxSutun::sabit(QStringLiteral("Durum"), 104),
            DpxSutun::sabit(QString(), 84)};
}

// The columns for the page's cells as measured (dpxSutunIhtiyaclari): the fixed ones as wide as
// their widest cell, the names sharing the rest by what their widest cell needs. By even shares a
// short customer or platform label held room it did not need while the campaign's long name was
// cut to its first word or two: now each is shortened by the same part of what it needs, and
// where the room is enough for all of them none is.
QList<DpxSutun> olculenSutunlar(const QList<qreal> &olculen) {
    QList<DpxSutun> l = dpxOlculenSutunlar(sutunlar(), olculen);
    // The measured width itself becomes the share. Needs of 80.4, 60 and 240 px give shares of 80,
    // 60 and 240, so with 190 px left the columns get 40, 30 and 120. The lower limit of 1 keeps
    // an empty column from having a share of zero, and the size check covers a shorter list of
    // measurements.
    for (int c = 0; c < kAdSutunlari && c < int(olculen.size()); ++c)
        l[c].pay = std::max(1, int(std::lround(olculen[c])));
    return l;
}

// A code the dictionary has no label for is shown as it is, so a new status or goal stays visible
// instead of leaving a blank.
QString etiketi(const DjSozluk &s, const QString &kod) {
    const QString e = djEtiket(s, kod);
    return e.isEmpty() ? kod : e;
}

// Maps the status to the name of a colour pair in the kit. An unknown or empty code gets the muted
// pair; the empty one shows a dash, the unknown one its own code.
DpxPill::Veri durumPili(const DjSozluk &durumlar, const QString &kod) {
    static const QHash<QString, QString> kAnahtar{{QStringLiteral("aktif"), QStringLiteral("giris")},
                                                  {QStringLiteral("duraklatildi"), QStringLiteral("fire")},
                                                  {QStringLiteral("tamamlandi"), QStringLiteral("transfer")},
                                                  {QStringLiteral("iptal"), QStringLiteral("cikis")}};
    const auto [arka, yazi] = DpxPill::pillRenkleri(kAnahtar.value(kod, QStringLiteral("muted")));
    return {
        .metin = kod.isEmpty() ? QStringLiteral("—") : etiketi(durumlar, kod), .arka = arka, .yazi = yazi};
}

// Plain text is set explicitly because QLabel otherwise guesses the format: a message containing
// tags would be rendered instead of shown as written.
QLabel *yazi(const QString &metin, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

QFrame *bant(const char *ad, QRgb arka, QRgb kenar, Ikon ikon, QRgb ikonRengi, const QString &metin,
             QRgb yaziRengi) {
    // The style is bound to the object name because QLabel is itself a QFrame: a bare QFrame rule
    // would draw the border and background around the text inside as well. The name given must
    // therefore be usable as a style sheet selector.
    auto *f = new QFrame;
    f->setObjectName(QString::fromLatin1(ad));
    f->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(QString::fromLatin1(ad), Tema::stilRengi(arka), Tema::stilRengi(kenar)));
    auto *s = dpxYatayDuzen(f, -1, {12, 8, 12, 8});
    s->addWidget(new IkonEtiketi(ikon, 13, QColor::fromRgba(ikonRengi), f));
    s->addWidget(yazi(metin, yaziRengi, f), 1);
    return f;
}

// The read-back of a campaign save: the client's campaigns show a record holding what was sent
// (an edit: the record of its id; a new one: any with that client, platform, name and figures).
QCoro::Task<bool> reklamBul(DijitalIstemci istemci, qint64 kimlik, Json g) {
    // The client comes from the sent body, parsed as if it were a record, so just that client's
    // campaigns are read. The parameters are taken by value because they are used again after the
    // wait, when a caller's variables could be gone.
    const qint64 cari = DjReklam::json(g).cariId;
    QCoro::Task<DjReklamVerisi> okuma = reklamVerisi(istemci, cari);
    const DjReklamVerisi v = co_await okuma;
    // An id of zero or less stands for a new campaign and lets any record match on content;
    // otherwise both id and content must agree, so an edit that was not stored is not taken for a
    // success.
    for (const DjReklam &r : v.liste.kampanyalar)
        if ((kimlik <= 0 || r.id == kimlik) && djReklamGovdeyeUyar(g, r))
            co_return true;
    co_return false;
}

} // namespace

// A negative client id is treated as 0, which means all clients. The subscription starts last,
// because izle() draws the page at once and that needs the rights, the busy rows and the header in
// place.
DijitalReklamlarEkrani::DijitalReklamlarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), cariId_(qMax<qint64>(0, cariId)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), bugun_([] { return QDate::currentDate(); }),
      mesguller_(new SatirMesgulleri(this)),
      akislar_(oturum, QStringLiteral("reklam"), &reklamBul, &DijitalIstemci::reklamKaydet, this) {
    setObjectName(QStringLiteral("DijitalReklamlarEkrani"));
    // A row turning busy or free redraws the page, which is how its buttons and opacity change
    // during a delete.
    connect(mesguller_, &SatirMesgulleri::degisti, this, &DijitalReklamlarEkrani::yenile);
    const QPointer<DijitalReklamlarEkrani> ben(this);
    auto *yeni = new DjYetkiliDugme(
        oturum_, QStringLiteral("edit"),
        {.etiket = QStringLiteral("Yeni Kampanya"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->form(std::nullopt);
         }});
    yeni->setObjectName(QStringLiteral("yeniKampanya"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("reklamlar"), {yeni}));
    tazelemeAyarla([this] { tazele(); });
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalReklamlarEkrani::yenile);
    izle();
}

DijitalReklamlarEkrani::~DijitalReklamlarEkrani() = default;

bool DijitalReklamlarEkrani::siliniyor(qint64 id) const {
    return mesguller_->mesgul(id);
}

void DijitalReklamlarEkrani::izle() {
    // The old subscription is disconnected before it is replaced; otherwise a late answer for the
    // previous client would still trigger redraws here. On the first call there is none yet.
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    izleme_ = dijitalReklamProvider(oturum_).izle(cariId_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalReklamlarEkrani::yenile);
    // Draws without waiting for a signal, since the new subscription may already hold data or at
    // least has a loading state to show.
    yenile();
}

// Asks the provider to read again; the result reaches the page through the signal connected in
// izle().
void DijitalReklamlarEkrani::tazele() {
    dijitalReklamProvider(oturum_).yenile();
}

void DijitalReklamlarEkrani::cariSec(qint64 cariId) {
    // Normalised before the comparison, so -1 while all clients are shown counts as no change and
    // starts no new subscription.
    cariId = qMax<qint64>(0, cariId);
    if (cariId == cariId_)
        return;
    cariId_ = cariId;
    izle();
}

// The status filter works on the rows already read, so a redraw is enough and no request is made.
void DijitalReklamlarEkrani::durumSec(const QString &durum) {
    durum_ = durum;
    yenile();
}

// There is one write flow per campaign id; form() uses id 0 for a campaign not stored yet.
Akis &DijitalReklamlarEkrani::akis(qint64 id) {
    return akislar_.akis(id);
}

void DijitalReklamlarEkrani::yenile() {
    const SaglayiciDurumu<DjReklamVerisi> &d = izleme_.durum();
    // son_ is replaced when there is a value and otherwise kept. After a change of client it still
    // holds the previous client's data until the new read arrives.
    if (d.deger)
        son_ = d.deger;
    yenileniyorAyarla(d.yukleniyor && son_.has_value());
    // The redraw may have been started by a selector inside this very content, so the old widgets
    // are deleted later and not under the running callback. tablo_ is a child of the content and
    // needs no deletion of its own, just its pointer cleared.
    if (icerik_) {
        icerik_->deleteLater();
        icerik_ = nullptr;
        tablo_ = nullptr;
    }
    if (durumKarti_) {
        durumKarti_->deleteLater();
        durumKarti_ = nullptr;
    }
    // An error from the last attempt is held back while a new one is loading, so the band
    // disappears as soon as the retry starts.
    const std::exception_ptr hata = d.hata && !d.yukleniyor ? d.hata : nullptr;
    // Nothing has been read so far, so one card stands for the whole page: loading without an
    // error, or the error with a way to retry.
    if (!son_) {
        durumKarti_ = new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [this] { tazele(); });
        ustuneEkle(durumKarti_);
        return;
    }
    // The second argument tells whether the data belongs to the current subscription; false means
    // it is the kept son_, perhaps of another client.
    kur(*son_, d.deger.has_value(), hata);
    // Done once per screen. The flag is set before the call, so a redraw caused by it does not ask
    // again.
    if (!bekleyenlerSoruldu_ && d.deger && !d.yukleniyor) {
        // A campaign save left open by an earlier run is read back once the list is here: shown
        // stored, it settles; else the record's form brings it back open.
        bekleyenlerSoruldu_ = true;
        akislar_.bekleyenleriSor();
    }
}

// Puts the page together from top to bottom: the platform warning, the summary figures and the
// table card. yenile() has already let go of the previous content, so icerik_ can be assigned
// directly.
void DijitalReklamlarEkrani::kur(const DjReklamVerisi &v, bool kendi, std::exception_ptr hata) {
    icerik_ = new QWidget(sayfa());
    icerik_->setObjectName(QStringLiteral("reklamIcerik"));
    auto *dikey = dpxDikeyDuzen(icerik_, 14);

    if (v.aktifPlatformlar().isEmpty())
        dikey->addWidget(bant("platformYokUyarisi", Tema::Palet::amber50, Tema::Palet::amber200, Ikon{0xf071},
                              Tema::Palet::amber600,
                              QStringLiteral("Firmada tanımlı aktif platform yok; kampanyalar bir platforma "
                                             "bağlı tutulur."),
                              Tema::Palet::amber800));

    // Calculated from the whole list read, not from the rows the status filter leaves, so choosing
    // a status does not alter the figures.
    const DjReklamOzeti o = DjReklamOzeti::hesapla(v.liste.kampanyalar);
    auto *ozet = new DjIzgara(210, 12);
    ozet->setObjectName(QStringLiteral("reklamOzeti"));
    ozet->ekle(new DpxKpi({.simge = Ikon{0xf0a1},
                           .ton = DpxRenk::yesil,
                           .baslik = QStringLiteral("Aktif Kampanya"),
                           .deger = QString::number(o.aktif),
                           .birim = QStringLiteral("/ %1 kampanya").arg(o.toplam)}));
    ozet->ekle(new DpxKpi({.simge = Ikon{0xf555},
                           .ton = DpxRenk::mavi,
                           .baslik = QStringLiteral("Aktif Kampanya Bütçesi"),
                           .deger = tl(o.aktifButce)}));
    // Without a budget there is nothing to exceed, so the card stays purple; the same condition
    // keeps the percentage below from dividing by zero.
    const bool asti = o.aktifButce > 0 && o.aktifHarcanan > o.aktifButce;
    // Spending 1250 of 1000 shows "bütçenin %125" in red, 750 of 1000 shows "%75" in purple. In
    // the pattern "%%1" the first sign stays as the percent sign and "%1" is the placeholder.
    ozet->ekle(new DpxKpi(
        {.simge = Ikon{0xf201},
         .ton = asti ? DpxRenk::kirmizi : DpxRenk::mor,
         .baslik = QStringLiteral("Harcanan (aktif)"),
         .deger = tl(o.aktifHarcanan),
         .birim = o.aktifButce > 0
                      ? QStringLiteral("bütçenin %%1").arg(qRound64(o.aktifHarcanan / o.aktifButce * 100))
                      : QString()}));
    ozet->ekle(new DpxKpi({.simge = Ikon{0xf51e},
                           .ton = o.acikTahsilat == 0 ? DpxRenk::gri : DpxRenk::amber,
                           .baslik = QStringLiteral("Tahsilatı Açık"),
                           .deger = QString::number(o.acikTahsilat),
                           .birim = QStringLiteral("kampanya")}));
    // Figures kept from an earlier subscription are faded to tell them from current ones.
    djSolgun(ozet, kendi ? 1.0 : 0.55);
    dikey->addWidget(ozet);
    dikey->addWidget(tabloKarti(v, kendi, hata));
    ustuneEkle(icerik_);
    yerlesimiTamamla();
}

QWidget *DijitalReklamlarEkrani::tabloKarti(const DjReklamVerisi &v, bool kendi, std::exception_ptr hata) {
    // An empty durum_ lets every status through. These rows also give the count in the card's
    // title.
    QList<DjReklam> gorunen;
    for (const DjReklam &r : v.liste.kampanyalar)
        if (durum_.isEmpty() || r.durum == durum_)
            gorunen << r;
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 12, {14, 6, 14, 14});
    const QPointer<DijitalReklamlarEkrani> ben(this);

    auto *suzgec = dpxYatayDuzen(nullptr, 12);
    // The value 0 is the entry for all clients, the same meaning it has in cariId_.
    QList<DpxSecenek<qint64>> cariler{{0, QStringLiteral("Tüm müşteriler")}};
    // The chosen client may be absent from the list, for example when the screen was opened with
    // its id. An entry is added for it so that the selector has something to show for its current
    // value.
    if (cariId_ > 0 && !v.cariVar(cariId_))
        cariler << DpxSecenek<qint64>{cariId_, QStringLiteral("Müşteri #%1").arg(cariId_)};
    for (const auto &[ad, id] : v.cariler)
        cariler << DpxSecenek<qint64>{id, ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(id) : ad};
    auto *cari = new DpxSecici<qint64>(cariId_, cariler, [ben](const qint64 &id) {
        if (ben)
            ben->cariSec(id);
    });
    cari->setObjectName(QStringLiteral("reklamCari"));
    cari->setFixedWidth(260);
    suzgec->addWidget(cari);
    QList<DpxSecenek<QString>> durumlar{{QString(), QStringLiteral("Tümü")}};
    // The choices come from the labels in the data, after a fixed first entry whose empty code
    // means no filter.
    for (const auto &[kod, ad] : v.durumEtiketleri)
        durumlar << DpxSecenek<QString>{kod, ad};
    auto *durum = new DpxMiniSecim<QString>(durum_, durumlar, [ben](const QString &k) {
        if (ben)
            ben->durumSec(k);
    });
    durum->setObjectName(QStringLiteral("reklamDurumu"));
    suzgec->addWidget(durum);
    suzgec->addStretch(1);
    g->addLayout(suzgec);

    // The band stands above the table and does not replace it: when the rows belong to the current
    // filter they stay usable below the error.
    if (hata) {
        auto *b = bant("reklamHataBandi", Tema::Palet::kirmizi50, Tema::Palet::kirmizi200, Ikon{0xf071},
                       Tema::Palet::kirmizi600, djHataMetni(hata), Tema::Palet::kirmizi700);
        b->layout()->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                             .simge = Ikon{0xf2f9},
                                             .eylem =
                                                 [ben] {
                                                     if (ben)
                                                         ben->tazele();
                                                 }},
                                            b));
        g->addWidget(b);
    }
    // Read again at each drawing; a change of rights triggers yenile(), so the buttons appear or
    // vanish without reopening the screen.
    const bool duzenler = djYetkiVar(yetki_.durum(), QStringLiteral("edit"));
    const bool siler = djYetkiVar(yetki_.durum(), QStringLiteral("delete"));
    // Three outcomes follow: no table at all for a failed read of a new filter, the rows if there
    // are some, or else an empty text.
    if (!kendi && hata) {
        // The band alone: the rows shown would be another filter's.
    } else if (!gorunen.isEmpty()) {
        QList<DpxSatir> satirlar;
        QList<double> opaklik;
        for (const DjReklam &r : gorunen) {
            // A row being deleted loses its link and button actions and is faded, so it can't be
            // edited or deleted a second time meanwhile.
            const bool siliniyor = mesguller_->mesgul(r.id);
            const QString ad = r.kampanyaAdi.isEmpty() ? QStringLiteral("(adsız kampanya)") : r.kampanyaAdi;
            QList<DpxHucreSatiri> kampanya;
            // The name is a link to the form just for users who may edit; the others see the same
            // text without an action.
            if (duzenler && !siliniyor)
                kampanya << DpxHucreSatiri{DpxParca::ad(
                    ad,
                    [ben, r] {
                        if (ben)
                            ben->form(r);
                    },
                    QFont::DemiBold)};
            else
                kampanya << DpxHucreSatiri{DpxParca::metin(ad, {.agirlik = QFont::DemiBold})};
            // Goal and date range share one small line, joined by a dot when both exist; with
            // neither, the line is left out.
            QStringList alt;
            if (!r.hedef.isEmpty())
                alt << etiketi(v.hedefEtiketleri, r.hedef);
            if (const QString a = djReklamTarihAraligi(r); !a.isEmpty())
                alt << a;
            if (!alt.isEmpty())
                kampanya << DpxHucreSatiri{DpxParca::metin(alt.join(QStringLiteral(" · ")), kucukGri())};

            QList<DpxHucreSatiri> butce{DpxHucreSatiri{DpxParca::metin(tl(r.reklamButcesi))}};
            if (r.yonetimUcreti > 0)
                butce << DpxHucreSatiri{DpxParca::metin(
                    QStringLiteral("+ ") + tl(r.yonetimUcreti) + QStringLiteral(" yön."), kucukGri())};
            // The colour is decided on the exact ratio and the text on the rounded one: 100.4
            // shows "%100 harcandı" in red, while 99.6 shows the same text in grey.
            const double oran = r.harcamaOrani();
            QList<DpxHucreSatiri> harcanan{DpxHucreSatiri{DpxParca::metin(
                tl(r.harcananButce), oran > 100 ? DpxYaziStili{.renk = kKirmizi} : DpxYaziStili{})}};
            // A percentage needs a budget to refer to, so a campaign without one shows the spent
            // amount alone.
            if (r.reklamButcesi > 0)
                harcanan << DpxHucreSatiri{
                    DpxParca::metin(QStringLiteral("%%1 harcandı").arg(qRound64(oran)),
                                    oran > 100 ? DpxYaziStili{.boyut = 11.5, .renk = kKirmizi} : kucukGri())};
            DpxParca sayilar =
                DpxParca::metin(djReklamSayi(r.tiklama) + QStringLiteral(" / ") + djReklamSayi(r.gosterim) +
                                QStringLiteral(" / ") + djReklamSayi(r.donusum));
            // The three bare numbers are explained in the tooltip. std::get throws if the part
            // does not hold text, so sayilar must remain a text part.
            std::get<DpxParca::Metin>(sayilar.icerik).ipucu = QStringLiteral("Tıklama / Gösterim / Dönüşüm");
            // The colour is copied into the paint function, which runs long after this loop has
            // moved on to other campaigns.
            const QColor renk = r.platformRengi();
            DpxHucreSatiri platform{
                DpxParca::ozel(QSizeF(9, 9),
                               [renk](QPainter &p, const QRectF &a) {
                                   p.setRenderHint(QPainter::Antialiasing);
                                   p.setPen(Qt::NoPen);
                                   p.setBrush(renk);
                                   p.drawRoundedRect(a, 3, 3);
                               }),
                DpxParca::metin(r.platformAdi.isEmpty() ? QStringLiteral("—") : r.platformAdi,
                                {.agirlik = QFont::Bold, .renk = renk})};
            // Without either right this stays empty, and the row still gets its last cell, as the
            // columns require.
            DpxHucreSatiri eylemler;
            if (duzenler) {
                DpxParca::Dugme b{
                    .simge = Ikon{0xf044}, .ipucu = QStringLiteral("Düzenle"), .ic = {8, 5, 8, 5}};
                b.renk = siliniyor ? kGri : kMavi;
                // No action is set for a busy row, so the button is drawn in grey but has nothing
                // to run. The record is copied into the callback because the list it came from can
                // be replaced before the click.
                if (!siliniyor)
                    b.eylem = [ben, r] {
                        if (ben)
                            ben->form(r);
                    };
                eylemler << DpxParca::dugme(std::move(b));
            }
            if (siler) {
                // The icon changes while the delete is running, which marks the row as being
                // worked on.
                DpxParca::Dugme b{.simge = siliniyor ? Ikon{0xf110} : Ikon{0xf2ed},
                                  .ipucu = QStringLiteral("Sil"),
                                  .ic = {8, 5, 8, 5}};
                b.renk = siliniyor ? kGri : kKirmizi;
                if (!siliniyor)
                    b.eylem = [ben, r] {
                        if (ben)
                            ben->sil(r);
                    };
                eylemler << DpxParca::dugme(std::move(b));
            }
            // One cell per column in the order of sutunlar(). A missing client or platform name
            // becomes a dash, so the cell is not blank.
            satirlar << DpxSatir{
                DpxHucre::metin(r.cariAdi.trimmed().isEmpty() ? QStringLiteral("—") : r.cariAdi.trimmed()),
                DpxHucre::satirlar({platform}),
                DpxHucre::satirlar(kampanya),
                DpxHucre::satirlar(butce),
                DpxHucre::satirlar(harcanan),
                DpxHucre::parca(sayilar),
                DpxHucre::pill(durumPili(v.durumEtiketleri, r.durum)),
                DpxHucre::satirlar({eylemler})};
            // Exactly one opacity is added per row, in row order, since the table receives both
            // lists side by side. Being deleted is tested first, so a cancelled campaign being
            // deleted gets 0.45 and not 0.6.
            opaklik << (siliniyor ? 0.45 : r.durum == u"iptal" ? 0.6 : 1.0);
        }
        // In a 1100 px window no column then lies under the row actions.
        tablo_ = new DpxTablo(sutunlar(), kDpxDarPencereTabloGenisligi);
        // The cells are measured before satirlar is moved into the table below; the other way
        // round there would be no rows left to measure.
        tablo_->sutunlariAyarla(olculenSutunlar(dpxSutunIhtiyaclari(*tablo_, satirlar)));
        tablo_->setObjectName(QStringLiteral("reklamTablosu"));
        tablo_->satirlariAyarla(std::move(satirlar), std::nullopt, std::move(opaklik));
        djSolgun(tablo_, kendi ? 1.0 : 0.55);
        g->addWidget(tablo_);
    } else {
        // If campaigns were read but none is visible, the status filter is the reason. Otherwise
        // the text depends on whether one client was chosen, and the invitation to add the first
        // campaign appears when all clients are shown.
        const QString metin =
            !v.liste.kampanyalar.isEmpty() ? QStringLiteral("Bu durumda kampanya yok.")
            : cariId_ < 1 ? QStringLiteral("Henüz reklam kampanyası eklenmemiş.\n\"Yeni Kampanya\" ile ilk "
                                           "kampanyayı ekleyin.")
                          : QStringLiteral("Bu müşteri için kampanya yok.");
        auto *bos = new DpxBos(Ikon{0xf641}, metin);
        bos->setObjectName(QStringLiteral("reklamBos"));
        g->addWidget(bos);
    }
    // The count is that of the visible rows: with 12 campaigns read and 3 of them matching the
    // status, it says 3.
    return new DpxKart(new DpxKartBasligi(Ikon{0xf641}, kMavi, QStringLiteral("Reklam Kampanyaları"),
                                          QStringLiteral("%1 kampanya").arg(gorunen.size())),
                       govde);
}

// Opens the form for an existing campaign, or for a new one when there is no record. Before any
// data has been read it does nothing, as the form takes its choices from that data.
QCoro::Task<> DijitalReklamlarEkrani::form(std::optional<DjReklam> mevcut) {
    const std::optional<DjReklamVerisi> veri = son_;
    if (!veri)
        co_return;
    const QPointer<DijitalReklamlarEkrani> ben(this);
    // This and the next check hold back new campaigns alone; an existing one can still be opened
    // when no platform is active any more.
    if (!mevcut && veri->aktifPlatformlar().isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Platform tanımı yok"),
                         QStringLiteral("Firmada aktif platform yok. Kampanya bir platforma (Google, Meta…) "
                                        "bağlı tutulur."));
        co_return;
    }
    if (!mevcut && veri->cariler.isEmpty()) {
        const QString neden = QStringLiteral("Kampanya bir dijital müşteriye bağlanır. Müşteri Operasyonları "
                                             "ekranından profil açabilirsiniz.");
        co_await djOnceMusteriProfili(this, oturum_, neden);
        co_return;
    }
    // All new campaigns share the flow of id 0, so a new one whose outcome is still open is met
    // again here the next time the form is opened.
    Akis *f = &akis(mevcut ? mevcut->id : 0);
    // The current client filter and today's date are handed over along with the data when the
    // state is made.
    DjReklamFormuDurumu d = DjReklamFormuDurumu::ac(*veri, mevcut, cariId_, bugun_());
    // A save of this record still open comes back with what it sent, to be settled first.
    if (f->asama() == YazmaAsamasi::belirsiz && f->govde())
        d.govdedenDoldur(*f->govde());
    const bool kaydedildi = co_await dijitalReklamFormu(this, oturum_, std::move(d), f);
    // The screen can be closed while the form is waiting, so it is checked before use; a form left
    // without a save causes no reload.
    if (ben && kaydedildi)
        tazele();
}

namespace {

// Asks whether to delete and returns the answer. It is a free coroutine with its arguments by
// value, so it needs nothing from the screen except as the parent of the dialog.
QCoro::Task<bool> reklamSilinsinMi(QPointer<DijitalReklamlarEkrani> ekran,
                                   std::function<QCoro::Task<bool>(bool)> onay, bool harcamali, QString metin,
                                   QStringList maddeler, double harcanan) {
    // A supplied question takes the place of the dialogs and is told whether there is spend on
    // record. It comes before the screen check because it needs no parent window.
    if (onay) {
        QCoro::Task<bool> soru = onay(harcamali);
        co_return co_await std::move(soru);
    }
    // Without a screen there is nobody to ask, and that counts as a refusal.
    if (!ekran)
        co_return false;
    // With spend on record the second question names the amount, so the user sees which figure
    // would be lost.
    if (harcamali) {
        DjTehlikeliOnay a{.baslik = QStringLiteral("Kampanya silinsin mi?"),
                          .metin = metin,
                          .maddeler = maddeler,
                          .onayEtiketi = QStringLiteral("Sil"),
                          .ikinciMetin =
                              QStringLiteral("Bu kampanyada %1 harcama kayıtlı. Kaydı yine de silmek "
                                             "istiyor musunuz?")
                                  .arg(tl(harcanan)),
                          .ikinciOnayEtiketi = QStringLiteral("Evet, sil")};
        co_return co_await djTehlikeliOnay(ekran.data(), std::move(a));
    }
    const DpxOnayAyari ayar{.metin = metin, .maddeler = maddeler, .tehlike = true};
    const QString baslik = QStringLiteral("Kampanya silinsin mi?");
    const QString evet = QStringLiteral("Sil");
    co_return co_await dpxOnay(ekran.data(), baslik, evet, ayar);
}

} // namespace

// Asks, sends and reports the deletion of one row through the shared row action. What the steps
// need is copied into locals first, so they do not reach into the screen after a wait.
QCoro::Task<> DijitalReklamlarEkrani::sil(DjReklam reklam) {
    const QPointer<DijitalReklamlarEkrani> ben(this);
    // The dialog names the campaign and, if known, its client: "Bahar" of client "Örnek" becomes
    // "Bahar — Örnek".
    QString metin = reklam.kampanyaAdi;
    if (const QString c = reklam.cariAdi.trimmed(); !c.isEmpty())
        metin += QStringLiteral(" — ") + c;
    const QStringList maddeler{QStringLiteral("Kampanya kaydı listeden kaldırılır."),
                               QStringLiteral("Google / Meta Ads hesabındaki gerçek kampanya etkilenmez.")};
    // A campaign with spend on record asks twice: its figures go with it.
    const bool harcamali = reklam.harcananButce > 0;
    const double harcanan = reklam.harcananButce;
    const std::function<QCoro::Task<bool>(bool)> onay = onay_;
    // Kept as a pointer so the sending step can use the session without going through the screen;
    // the session itself must outlive the request.
    Kapsayici *oturum = &oturum_;
    const qint64 id = reklam.id;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The campaign's id is the key of the action, and mesguller_ holds the row busy while it runs,
    // which siliniyor() and the table read.
    SatirEylemiAyari ayar{
        .anahtar = QString::number(id),
        .mesguller = mesguller_,
        .sor = [ben, onay, harcamali, metin, maddeler,
                harcanan] { return reklamSilinsinMi(ben, onay, harcamali, metin, maddeler, harcanan); },
        .gonder =
            [oturum, istemci, id] {
                // The operation has a key of its own per campaign, such as "reklam-sil:42" for id
                // 42, separate from the save flow of the same record.
                return djSatirGonder(
                    *oturum, QStringLiteral("reklam-sil:%1").arg(id),
                    [istemci, id](QString k) { return istemci.reklamSil(id, std::move(k)); });
            },
        .basarili = QStringLiteral("Kampanya silindi"),
        .hataBasligi = QStringLiteral("Silinemedi"),
        .bildirimAlti = reklam.kampanyaAdi,
        .tazele =
            [ben] {
                if (ben)
                    ben->tazele();
            }};
    // The result needs no handling here, because the messages and the reload were already given to
    // the action in its settings.
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

} // namespace tarvix
