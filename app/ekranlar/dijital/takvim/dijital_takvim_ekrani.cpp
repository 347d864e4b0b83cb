/*
 * Builds the month calendar screen: a toolbar with month, customer and status filters over a month
 * grid, and above it a band for AI posts that wait for approval. The filter lives in a session
 * provider: the toolbar writes it there, the provider's change signal makes ayIzle watch the month
 * for the new filter, and ciz redraws everything from that watch. A filter that comes with the
 * route waits in bekleyen_ for the first frame and is then written to the session. ciz reads the
 * watch and the action set, so ayIzle and eylemleriKur have to run before it. Flows that act after
 * their window closes check QPointers first, because the screen or the session can be gone by
 * then.
 */
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_toplu_ai_sihirbazi.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_onceki_turler.h"
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"
#include "app/ekranlar/dijital/dj_hata_metni.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_saglayicilar.h"
#include "app/ekranlar/dijital/takvim/dijital_gonderi_penceresi.h"
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"
#include "app/ekranlar/dijital/takvim/dj_gun_penceresi.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_acicilari.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace tarvix {

namespace {

using namespace dijital;

const QString kTumDurumlar = QStringLiteral("Tüm durumlar");

} // namespace

// The label that sil and tasi hand to their flows to name the post. It is built from the calendar
// item alone, so no detail has to be loaded for it.
QString djTakvimOgesiEtiketi(const DjTakvimOgesi &o) {
    return djGonderiSatiri(o.planlananZaman, o.kullaniciAdi, o.platform, o.icerikTuru);
}

// Turns the route's parameters into a complete filter, or gives nullopt when they hold nothing
// usable. The result replaces the session's filter as a whole; only the month falls back to the
// current one. With {2025-03, customer 4, "hata"} in the session and a link that names just
// customer 7, the result is {2025-03, 7, no status}.
std::optional<TakvimFiltre>
DijitalTakvimEkrani::rotaFiltresi(const TakvimFiltre &mevcut, const QString &ay, qint64 cariId,
                                  const QString &durum, const std::optional<DjTopluOnDoldurma> &onDoldurma) {
    // The month part is held to 01-12, so "2025-13" is dropped here and does not reach the filter.
    static const QRegularExpression kAy(QStringLiteral("^\\d{4}-(0[1-9]|1[0-2])$"));
    static const QRegularExpression kGun(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QString a = kAy.match(ay).hasMatch() ? ay : QString();
    // The route's own month wins; the prefill's date only fills in for a missing or rejected one.
    // A date of "2025-03-14" gives its first seven characters, "2025-03".
    if (a.isEmpty() && onDoldurma && kGun.match(onDoldurma->tarih).hasMatch())
        a = onDoldurma->tarih.left(7);
    QString d;
    // The options of the status selector serve as the list of accepted values, so an unknown
    // status in a link ends as "all statuses" and the selector can show whatever the filter holds.
    for (const DpxSecenek<QString> &s : durumSecenekleri())
        if (s.deger == durum)
            d = durum;
    // A prefill alone is enough for a result, even when month, customer and status are all
    // unusable. The constructor's deferred step stops when bekleyen_ is empty, so without this
    // condition such a link would not open the wizard.
    if (a.isEmpty() && d.isEmpty() && cariId < 1 && !onDoldurma)
        return std::nullopt;
    // A negative customer id becomes 0, the value that means all customers throughout this screen.
    return TakvimFiltre{a.isEmpty() ? mevcut.ay : a, std::max<qint64>(0, cariId), d};
}

// Parameters are added only when they carry something: customer 7 without a day gives
// "/dijital-operasyonlar/gonderi-hazirla?cari_id=7", and with neither there is no "?" at all.
QString DijitalTakvimEkrani::gonderiRotasi(const std::optional<QDate> &gun, qint64 cariId) {
    QStringList p;
    if (gun && gun->isValid())
        p << QStringLiteral("tarih=") + tarihAnahtari(*gun);
    if (cariId > 0)
        p << QStringLiteral("cari_id=") + QString::number(cariId);
    QString rota = QStringLiteral("/dijital-operasyonlar/gonderi-hazirla");
    if (!p.isEmpty())
        rota += u'?' + p.join(u'&');
    return rota;
}

// The values are the filter's keys, the texts only their display. rotaFiltresi accepts exactly
// these keys from a link, and "ai_onay_bekliyor" is also written out in aiBandiGuncelle and
// topluAi, so a changed key has to change there too.
QList<DpxSecenek<QString>> DijitalTakvimEkrani::durumSecenekleri() {
    return {{QString(), kTumDurumlar},
            {QStringLiteral("onay_bekliyor"), QStringLiteral("Onay Bekliyor")},
            {QStringLiteral("ai_onay_bekliyor"), QStringLiteral("AI Onayı Bekleyen")},
            {QStringLiteral("beklemede"), QStringLiteral("Planlandı")},
            {QStringLiteral("isleniyor"), QStringLiteral("İşleniyor")},
            {QStringLiteral("yayinlandi"), QStringLiteral("Yayınlandı")},
            {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi")},
            {QStringLiteral("hata"), QStringLiteral("Hata")},
            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
}

// Lists the customers behind the "all" entry with id 0, and makes sure the selected one has an
// entry. With customers 3 and 8 loaded and 12 selected, the list is 0, 3, 8 and a placeholder for
// 12; the placeholder disappears once a loaded list contains 12. While the list is not there yet,
// only "all" and the placeholder show.
QList<DpxSecenek<qint64>>
DijitalTakvimEkrani::cariSecenekleri(const std::optional<QList<DjCariSecenek>> &secenekler,
                                     qint64 seciliCari) {
    QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Tüm müşteriler")}};
    bool var = false;
    if (secenekler)
        for (const DjCariSecenek &c : *secenekler) {
            l << DpxSecenek<qint64>{c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #") + QString::number(c.id)
                                                         : c.ad};
            var = var || c.id == seciliCari;
        }
    if (seciliCari > 0 && !var)
        l << DpxSecenek<qint64>{seciliCari, QStringLiteral("Seçili müşteri")};
    return l;
}

// Builds the widgets first, then starts the watches, then draws once. The session's filter is not
// written here but in a deferred step at the end; until then filtre() answers with the route's
// filter, so the first drawing and the first load are already the right ones.
DijitalTakvimEkrani::DijitalTakvimEkrani(Kapsayici &oturum, QString ay, qint64 cariId, QString durum,
                                         std::optional<DjTopluOnDoldurma> onDoldurma, QWidget *ust, Saat saat)
    : DjListeEkrani(ust), oturum_(oturum), saat_(std::move(saat)), onDoldurma_(std::move(onDoldurma)),
      eylemler_(std::make_shared<TakvimEylemleri>()) {
    setObjectName(QStringLiteral("DijitalTakvimEkrani"));
    TakvimFiltreNotifier &filtre = dijitalTakvimFiltreProvider(oturum_);
    // Reads the member, not the parameter: onDoldurma was moved from in the initializer list and
    // no longer holds the prefill.
    bekleyen_ = rotaFiltresi(filtre.filtre(), ay, cariId, durum, onDoldurma_);

    // The callbacks below capture this guarded pointer instead of a bare this, so one that fires
    // after the screen is destroyed finds null and does nothing.
    QPointer<DijitalTakvimEkrani> ben(this);
    auto *topluAiDugmesi =
        new DjYetkiliDugme(oturum_, QStringLiteral("create"),
                           {.etiket = QStringLiteral("Toplu AI Üretimi"),
                            .simge = Ikon{0xF0D0},
                            .eylem =
                                [ben] {
                                    if (ben)
                                        ben->topluAi(std::nullopt);
                                },
                            .ipucu = QStringLiteral("Seçtiğiniz günler ve hesaplar için Zelpa "
                                                    "AI ile ürün paylaşımları üretin")});
    topluAiDugmesi->setObjectName(QStringLiteral("topluAi"));
    auto *yeni = new DjYetkiliDugme(oturum_, QStringLiteral("create"),
                                    {.etiket = QStringLiteral("Gönderi Hazırla"),
                                     .simge = Ikon{0xF1D8},
                                     .birincil = true,
                                     .eylem = [ben] {
                                         if (ben)
                                             ben->gonderiHazirla();
                                     }});
    yeni->setObjectName(QStringLiteral("gonderiHazirla"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("takvim"), {topluAiDugmesi, yeni}));
    tazelemeAyarla([ben] {
        if (ben)
            ben->tazele();
    });

    // A bulk AI job an earlier run left open shows here, where its post would stand.
    oncekiler_ = new DjOncekiYazmalar(oturum_, djOncekiTopluIsler());
    ustuneEkle(oncekiler_);
    connect(oncekiler_, &DjOncekiYazmalar::kaydedildi, this, [ben] {
        if (ben)
            ben->tazele();
    });

    // A fixed slot for the AI approval band, so the band can come and go later without losing its
    // position above the calendar card. Hidden, it takes no room in the layout.
    bandYeri_ = new QWidget;
    bandYeri_->setObjectName(QStringLiteral("djAiBandYeri"));
    dpxDikeyDuzen(bandYeri_);
    bandYeri_->hide();
    ustuneEkle(bandYeri_);

    auto *kart = new QWidget;
    kart->setObjectName(QStringLiteral("djTakvimKarti"));
    kart->setAttribute(Qt::WA_StyledBackground);
    kart->setStyleSheet(
        QStringLiteral("#djTakvimKarti { background: %2; border: 1px solid %1; border-radius: 14px; }")
            .arg(QColor(Tema::Palet::gri200).name(), QColor(Tema::Palet::beyaz).name()));
    kartDuzeni_ = dpxDikeyDuzen(kart, 12, {16, 14, 16, 14});

    auto *arac = new QWidget(kart);
    auto *ad = new SarmaliDuzen(8, 8, false, arac);
    ad->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *onceki = new DpxDugme({.simge = {0xF053, IkonStili::Dolu},
                                 .eylem =
                                     [ben] {
                                         if (ben)
                                             ben->ayKaydir(-1);
                                     },
                                 .ipucu = QStringLiteral("Önceki ay (PgUp)"),
                                 .ic = {10, 7, 10, 7}},
                                arac);
    onceki->setObjectName(QStringLiteral("djOncekiAy"));
    ayBasligi_ = new QLabel(arac);
    ayBasligi_->setObjectName(QStringLiteral("djAyBasligi"));
    ayBasligi_->setAlignment(Qt::AlignCenter);
    ayBasligi_->setFixedWidth(150);
    ayBasligi_->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
    auto *sonraki = new DpxDugme({.simge = {0xF054, IkonStili::Dolu},
                                  .eylem =
                                      [ben] {
                                          if (ben)
                                              ben->ayKaydir(1);
                                      },
                                  .ipucu = QStringLiteral("Sonraki ay (PgDn)"),
                                  .ic = {10, 7, 10, 7}},
                                 arac);
    sonraki->setObjectName(QStringLiteral("djSonrakiAy"));
    auto *buAyDugmesi = new DpxDugme({.etiket = QStringLiteral("Bu ay"),
                                      .eylem =
                                          [ben] {
                                              if (ben)
                                                  ben->buAy();
                                          }},
                                     arac);
    buAyDugmesi->setObjectName(QStringLiteral("djBuAy"));
    // Starts with just the "all" entry; ciz fills in the customers and the selection. The callback
    // writes the session's filter only, and the screen follows through the filter's change signal,
    // as it does for the status selector and the month buttons.
    cariSecici_ = new DpxSecici<qint64>(
        0, cariSecenekleri(std::nullopt, 0),
        [ben](const qint64 &id) {
            if (ben)
                dijitalTakvimFiltreProvider(ben->oturum_).setCari(id);
        },
        arac);
    cariSecici_->setObjectName(QStringLiteral("djCariSecici"));
    cariSecici_->setMinimumWidth(200);
    durumSecici_ = new DpxSecici<QString>(
        QString(), durumSecenekleri(),
        [ben](const QString &d) {
            if (ben)
                dijitalTakvimFiltreProvider(ben->oturum_).setDurum(d);
        },
        arac);
    durumSecici_->setObjectName(QStringLiteral("djDurumSecici"));
    donen_ = new DpxDonenSimge(11, Tema::Palet::mavi600, arac);
    sayi_ = new QLabel(arac);
    sayi_->setObjectName(QStringLiteral("djTakvimSayisi"));
    sayi_->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri500).name()));
    for (QWidget *w : std::initializer_list<QWidget *>{onceki, ayBasligi_, sonraki, buAyDugmesi, cariSecici_,
                                                       durumSecici_, donen_, sayi_})
        ad->addWidget(w);
    kartDuzeni_->addWidget(arac);

    hataSatiri_ = new QLabel(kart);
    hataSatiri_->setObjectName(QStringLiteral("djTakvimHataSatiri"));
    hataSatiri_->setTextFormat(Qt::PlainText);
    hataSatiri_->setWordWrap(true);
    hataSatiri_->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::kirmizi600).name()));
    hataSatiri_->hide();
    kartDuzeni_->addWidget(hataSatiri_);
    izgara_ = new AyIzgarasi(kart);
    kartDuzeni_->addWidget(izgara_);
    lejant_ = new Lejant(kart);
    kartDuzeni_->addWidget(lejant_);
    ustuneEkle(kart);
    icerik()->addStretch(1);

    const auto kisayol = [this, ben](QKeySequence tus, int adim) {
        auto *k = new QShortcut(tus, this);
        // The keys work only while the focus is in this screen or one of its children, so Page Up
        // and Page Down stay free for other parts of the window.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [ben, adim] {
            if (ben)
                ben->ayKaydir(adim);
        });
    };
    kisayol(QKeySequence(Qt::Key_PageUp), -1);
    kisayol(QKeySequence(Qt::Key_PageDown), 1);

    yetki_ = dijitalYetkiProvider(oturum_).izle(0);
    // The action set is rebuilt before drawing, because ciz hands eylemler_ to the grid; the other
    // way round the grid would keep the actions of the old rights until the next redraw.
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        eylemleriKur();
        ciz();
    });
    markalar_ = dijitalMarkaSecenekleriProvider(oturum_).izle(0);
    connect(&markalar_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalTakvimEkrani::ciz);
    // The watch moves to the new filter before the drawing, since ciz takes its data from izleme_;
    // otherwise the new month's heading would stand over the previous month's posts.
    connect(&filtre, &TakvimFiltreNotifier::degisti, this, [this] {
        ayIzle();
        ciz();
    });
    eylemleriKur();
    // From here on izleme_ is valid, which ciz relies on: it reads the watch's state without
    // checking.
    ayIzle();
    ciz();

    // The route's filter goes into the session's in one step after the first frame; being the
    // same value, the month already loading for it stays.
    if (bekleyen_ || onDoldurma_)
        QTimer::singleShot(0, this, [ben] {
            if (!ben || !ben->bekleyen_)
                return;
            const TakvimFiltre f = *ben->bekleyen_;
            // Cleared before the session is written, so that a change signal sent by setFiltre
            // already finds filtre() reading from the session. The value was copied to f first for
            // that reason.
            ben->bekleyen_.reset();
            dijitalTakvimFiltreProvider(ben->oturum_).setFiltre(f);
            ben->ayIzle();
            ben->ciz();
            // A link with the bulk AI prefill opens the wizard once, for this screen only.
            if (ben->onDoldurma_)
                ben->topluAi(ben->onDoldurma_);
        });
}

DijitalTakvimEkrani::~DijitalTakvimEkrani() = default;

// The injected clock, if one was given, decides what today is; it drives the grid's today and the
// "this month" button. Without one the system date counts.
QDate DijitalTakvimEkrani::bugun() const {
    return saat_ ? saat_().date() : QDate::currentDate();
}

// The one place that decides which filter is in force: the route's while it is still pending, the
// session's afterwards. Code that needs the shown month or customer should ask here and not the
// provider.
TakvimFiltre DijitalTakvimEkrani::filtre() const {
    return bekleyen_ ? *bekleyen_ : dijitalTakvimFiltreProvider(oturum_).filtre();
}

// Points the watch at the month for the current filter. An unchanged filter returns at once, which
// keeps a running load and makes repeated calls harmless.
void DijitalTakvimEkrani::ayIzle() {
    const TakvimFiltre f = filtre();
    if (izleme_.gecerli() && izleme_.anahtar() == f)
        return;
    // Done while izleme_ still holds the old watch; after the assignment below its signal could no
    // longer be reached, and an old month's change could go on redrawing the screen.
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    // The kept month belongs to the old filter. Left in place, it would appear under the new
    // heading until the new data arrives.
    sonAy_.reset();
    izleme_ = djTakvimAyProvider(oturum_).izle(f);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalTakvimEkrani::ciz);
}

// Builds a new set of grid actions from the rights as they are now; an action without its right
// stays an empty function. Opening a day or an item needs no right. The finished set replaces
// eylemler_ in one go and reaches the grid with the next ciz.
void DijitalTakvimEkrani::eylemleriKur() {
    const SaglayiciDurumu<DjYetki> &y = yetki_.durum();
    QPointer<DijitalTakvimEkrani> ben(this);
    auto e = std::make_shared<TakvimEylemleri>();
    if (djYetkiVar(y, QStringLiteral("create")))
        e->yeniGonderi = [ben](const QDate &g) {
            if (ben)
                ben->gonderiHazirla(g);
        };
    if (djYetkiVar(y, QStringLiteral("edit"))) {
        e->yeniPlan = [ben](const QDate &g) {
            if (ben)
                ben->planEkle(g);
        };
        e->yeniGorev = [ben](const QDate &g) {
            if (ben)
                ben->gorevEkle(g);
        };
        e->tasi = [ben](const DjTakvimOgesi &o, const QDate &g) {
            if (ben)
                ben->tasi(o, g);
        };
    }
    e->gunPenceresi = [ben](const QDate &g) {
        if (ben)
            ben->gunPenceresiAc(g);
    };
    e->ogeAc = [ben](const DjTakvimOgesi &o) {
        if (ben)
            ben->ogeAc(o);
    };
    if (djYetkiVar(y, QStringLiteral("delete")))
        e->sil = [ben](const DjTakvimOgesi &o) {
            if (ben)
                ben->sil(o);
        };
    eylemler_ = std::move(e);
}

// The month to show: the watch's value, else the last one seen for this filter, else an empty
// month, so callers need no check for missing data. The reference points into the watch or sonAy_
// and should not be kept across a refresh or a filter change.
const DjTakvimAy &DijitalTakvimEkrani::ay() const {
    static const DjTakvimAy kBos = DjTakvimAy::bos();
    if (izleme_.gecerli() && izleme_.durum().deger)
        return *izleme_.durum().deger;
    return sonAy_ ? *sonAy_ : kBos;
}

bool DijitalTakvimEkrani::yukleniyor() const {
    return izleme_.gecerli() && izleme_.durum().yukleniyor;
}

QString DijitalTakvimEkrani::sayiMetni() const {
    // isHidden tells whether the label itself was hidden, while isVisible also depends on its
    // parents; the text is therefore given even before the screen is on display.
    return sayi_->isVisible() || !sayi_->isHidden() ? sayi_->text() : QString();
}

QString DijitalTakvimEkrani::hataSatiri() const {
    return hataSatiri_->isHidden() ? QString() : hataSatiri_->text();
}

bool DijitalTakvimEkrani::hataKartiGorunur() const {
    return hataKarti_ && !hataKarti_->isHidden();
}

// Redraws the whole screen from the filter, the watch and the action set, and can be called any
// number of times. Three cases differ: with data the grid shows, and a failed refresh adds a red
// line above it; a failure without data puts an error card in the grid's place; a first load shows
// the empty month with the spinner.
void DijitalTakvimEkrani::ciz() {
    const TakvimFiltre f = filtre();
    ayBasligi_->setText(ayBasligi(f.ay));
    cariSecici_->setOgeler(cariSecenekleri(markalar_.durum().deger, f.cariId));
    cariSecici_->setDeger(f.cariId);
    durumSecici_->setDeger(f.durum);
    const SaglayiciDurumu<DjTakvimAy> &d = izleme_.durum();
    // Remembered before anything below asks ay(), so that data once loaded survives a later state
    // of the same watch that carries no value.
    if (d.deger)
        sonAy_ = d.deger;
    if (d.deger && !d.yukleniyor) {
        // The calendar's first read reads back the earlier run's open bulk AI jobs (once).
        QCoro::Task<> okuma = oncekiler_->oku();
        Q_UNUSED(okuma);
    }
    const bool veri = d.deger.has_value() || sonAy_.has_value();
    donen_->setVisible(d.yukleniyor);
    sayi_->setVisible(!d.yukleniyor && veri);
    if (veri)
        sayi_->setText(QString::number(ay().toplamGonderi()) + QStringLiteral(" yayın gönderisi"));
    const bool kartHatasi = d.hata && !veri;
    if (d.hata && veri) {
        hataSatiri_->setText(QStringLiteral("Takvim tazelenemedi: ") + djHataMetni(d.hata));
        hataSatiri_->show();
    } else {
        hataSatiri_->hide();
    }
    // The old card is taken away on each redraw and built anew if still needed, since it shows one
    // particular error. deleteLater is needed because the redraw may have been set off by the
    // card's own retry callback, which must be able to return.
    if (hataKarti_) {
        kartDuzeni_->removeWidget(hataKarti_);
        hataKarti_->hide();
        hataKarti_->deleteLater();
        hataKarti_ = nullptr;
    }
    if (kartHatasi) {
        QPointer<DijitalTakvimEkrani> ben(this);
        hataKarti_ = new DjDurumKarti(d.hata, [ben] {
            if (ben)
                ben->tazele();
        });
        kartDuzeni_->addWidget(hataKarti_);
    }
    izgara_->setVisible(!kartHatasi);
    lejant_->setVisible(!kartHatasi);
    if (!kartHatasi)
        izgara_->ayarla(f.ay, ay(), eylemler_, bugun());
    // Without data the list is empty, which removes the band.
    aiBandiGuncelle(veri ? ay().aiOnayBekleyenler() : QList<DjTakvimOgesi>{});
}

// The AI approval band, only while the month holds posts waiting for it; its "show only these"
// sets the status filter, and is left out while that filter is on already.
void DijitalTakvimEkrani::aiBandiGuncelle(QList<DjTakvimOgesi> bekleyenler) {
    // A band whose decision runs keeps its posts; it asks again when the decision ends.
    if (auto *b = qobject_cast<DijitalAiOnayBandi *>(bant_); b && b->mesgul())
        return;
    // The band is removed here and not just hidden, so the next waiting posts get a new one.
    if (bekleyenler.isEmpty()) {
        if (bant_)
            aiBandiAyarla(nullptr);
        return;
    }
    QPointer<DijitalTakvimEkrani> ben(this);
    std::function<void()> yalnizBunlar;
    if (filtre().durum != u"ai_onay_bekliyor")
        yalnizBunlar = [ben] {
            if (ben)
                dijitalTakvimFiltreProvider(ben->oturum_).setDurum(QStringLiteral("ai_onay_bekliyor"));
        };
    // An existing band gets the new posts and is kept, so its widget is not rebuilt with every
    // redraw. The callback goes along each time because the status filter may have changed; it is
    // empty when that filter is already on.
    if (auto *b = qobject_cast<DijitalAiOnayBandi *>(bant_)) {
        b->ogeleriAyarla(std::move(bekleyenler), std::move(yalnizBunlar));
        return;
    }
    auto *b =
        new DijitalAiOnayBandi(oturum_, std::move(bekleyenler), std::move(yalnizBunlar), nullptr, saat_);
    b->setObjectName(QStringLiteral("djAiOnayBandi"));
    connect(b, &DijitalAiOnayBandi::ogeAcildi, this, [ben, b](qint64 id) {
        if (!ben)
            return;
        // The band reports only an id, so the item is looked up among its posts. ogeAc takes it by
        // value, and the loop ends right after, so a list that changes while the window is open
        // does no harm.
        for (const DjTakvimOgesi &o : b->ogeler())
            if (o.id == id && o.isGonderi()) {
                ben->ogeAc(o);
                return;
            }
    });
    connect(b, &DijitalAiOnayBandi::kararBitti, this, [ben] {
        // The redraw waits for the next turn of the event loop because it may replace the band,
        // which at this moment is still sending its signal. The screen is checked again inside, as
        // it can close in between.
        if (ben)
            QTimer::singleShot(0, ben, [ben] {
                if (ben)
                    ben->ciz();
            });
    });
    aiBandiAyarla(b);
}

// Swaps the band in its slot; null empties and hides the slot. The layout gives the new band
// bandYeri_ as parent, which then owns it, so callers create it without one. The old band goes
// through deleteLater, as a call from it may still be running.
void DijitalTakvimEkrani::aiBandiAyarla(QWidget *bant) {
    if (bant_) {
        bandYeri_->layout()->removeWidget(bant_);
        bant_->deleteLater();
    }
    bant_ = bant;
    if (bant_)
        bandYeri_->layout()->addWidget(bant_);
    bandYeri_->setVisible(bant_ != nullptr);
}

// Asks the provider to reload the month in force; nothing is drawn here, the watch's signal leads
// to ciz.
void DijitalTakvimEkrani::tazele() {
    djTakvimAyProvider(oturum_).yenile(filtre());
}

void DijitalTakvimEkrani::ayKaydir(int adim) {
    dijitalTakvimFiltreProvider(oturum_).kaydirAy(adim);
}

void DijitalTakvimEkrani::buAy() {
    dijitalTakvimFiltreProvider(oturum_).setAy(busAy(bugun()));
}

// Goes to the post form with the customer now filtered and, when called from a day, that day.
void DijitalTakvimEkrani::gonderiHazirla(std::optional<QDate> gun) {
    ekranaGit(oturum_, gonderiRotasi(gun, filtre().cariId));
}

// Opens the new-plan window for the day and refreshes the calendar only if something was changed
// there. The key and both guards are made before the wait, because afterwards neither this nor
// oturum_ may be touched without a check.
QCoro::Task<> DijitalTakvimEkrani::planEkle(QDate gun) {
    QPointer<DijitalTakvimEkrani> ben(this);
    const QPointer<Kapsayici> k(&oturum_);
    const QString anahtar = tarihAnahtari(gun);
    const bool degisti = co_await DjTakvimAcicilari::planYeni(this, oturum_, anahtar, filtre().cariId);
    if (degisti && ben && k)
        dijitalTakvimiTazele(*k);
}

QCoro::Task<> DijitalTakvimEkrani::gorevEkle(QDate gun) {
    QPointer<DijitalTakvimEkrani> ben(this);
    const QPointer<Kapsayici> k(&oturum_);
    const QString anahtar = tarihAnahtari(gun);
    const bool degisti = co_await DjTakvimAcicilari::gorevYeni(this, oturum_, filtre().cariId, anahtar);
    if (degisti && ben && k)
        dijitalTakvimiTazele(*k);
}

// Opens the bulk AI wizard once the create right is known, then shows its result. The wait ends
// when the rights have a value or stop loading; a value already held is used at once, even while
// it is being reloaded.
QCoro::Task<> DijitalTakvimEkrani::topluAi(std::optional<DjTopluOnDoldurma> onDoldurma) {
    QPointer<DijitalTakvimEkrani> ben(this);
    const QPointer<Kapsayici> k(&oturum_);
    // The rights are waited for on a watch of our own, so a screen closed meanwhile is noticed.
    auto yetki =
        std::make_shared<SaglayiciAilesi<int, DjYetki>::Izleme>(dijitalYetkiProvider(oturum_).izle(0));
    while (!yetki->durum().deger && yetki->durum().yukleniyor) {
        co_await qCoro(&yetki->sinyal(), &SaglayiciSinyali::degisti);
        if (!ben)
            co_return;
    }
    if (!ben || !k)
        co_return;
    // Rights that could not be read open nothing, and say nothing: the screen shows why.
    if (!yetki->durum().deger)
        co_return;
    if (!djYetkiVar(yetki->durum(), QStringLiteral("create"))) {
        const QString baslik = QStringLiteral("Toplu AI üretimi açılamadı");
        const QString metin = QStringLiteral("Bu işlem için yetkiniz yok.");
        co_await dpxHata(this, baslik, metin);
        co_return;
    }
    const QString ay = filtre().ay;
    const std::optional<QString> sonuc =
        co_await dijitalTopluAiSihirbazi(*k, ay, std::move(onDoldurma), this);
    // An empty result leaves the filter and the calendar as they were.
    if (!ben || !k || !sonuc)
        co_return;
    // Moves the calendar to where the new posts can be seen. From {2025-03, customer 7, "hata"}
    // and a wizard result of "2025-04" it becomes {2025-04, all customers, "ai_onay_bekliyor"}; a
    // kept customer filter could hide part of them.
    TakvimFiltre f = ben->filtre();
    f.ay = *sonuc;
    f.cariId = 0;
    f.durum = QStringLiteral("ai_onay_bekliyor");
    dijitalTakvimFiltreProvider(*k).setFiltre(f);
    dijitalTakvimiTazele(*k);
}

// The create right is read at the moment of opening, and without it the day window gets an empty
// function for new posts. A change of rights while the window is open does not reach it.
QCoro::Task<> DijitalTakvimEkrani::gunPenceresiAc(QDate gun) {
    QPointer<DijitalTakvimEkrani> ben(this);
    std::function<void(const QDate &)> yeni;
    if (djYetkiVar(yetki_.durum(), QStringLiteral("create")))
        yeni = [ben](const QDate &g) {
            if (ben)
                ben->gonderiHazirla(g);
        };
    std::function<void(const DjTakvimOgesi &)> ac = [ben](const DjTakvimOgesi &o) {
        if (ben)
            ben->ogeAc(o);
    };
    co_await gunPenceresi(this, oturum_, filtre(), gun, std::move(yeni), std::move(ac));
}

// Opens the window that fits the item's kind; whatever is neither a post nor a task is taken as a
// plan. The item comes by value, so it outlives the list it was clicked in, which a refresh may
// replace during the wait.
QCoro::Task<> DijitalTakvimEkrani::ogeAc(DjTakvimOgesi o) {
    QPointer<DijitalTakvimEkrani> ben(this);
    const QPointer<Kapsayici> k(&oturum_);
    if (o.isGonderi()) {
        // The post's window refreshes the calendar itself after each change.
        co_await dijitalGonderiPenceresi(this, oturum_, o.id);
        co_return;
    }
    bool degisti = false;
    if (o.isGorev())
        degisti = co_await DjTakvimAcicilari::gorevAc(this, oturum_, o.cariId, o.id);
    else
        degisti = co_await DjTakvimAcicilari::planAc(this, oturum_, o.gun(), o.id, o.cariId);
    if (degisti && ben && k)
        dijitalTakvimiTazele(*k);
}

// Nothing follows the wait, so unlike planEkle this needs no guards for the screen and the
// session; the same holds for tasi.
QCoro::Task<> DijitalTakvimEkrani::sil(DjTakvimOgesi o) {
    const QString etiket = djTakvimOgesiEtiketi(o);
    co_await dijitalGonderiSil(this, oturum_, o.durum, etiket, o.id);
}

QCoro::Task<> DijitalTakvimEkrani::tasi(DjTakvimOgesi o, QDate gun) {
    const QString etiket = djTakvimOgesiEtiketi(o);
    DjTasimaAyari ayar;
    // The day was already chosen in the calendar and is marked as fixed for the move.
    ayar.gunSabit = true;
    ayar.saat = saat_;
    // Midnight only completes the date: the target carries the day, and the post's own time is
    // passed separately as o.saat().
    const std::optional<QDateTime> hedef = QDateTime(gun, QTime(0, 0));
    co_await dijitalGonderiTasi(this, oturum_, o.durum, etiket, hedef, o.id, o.saat(), std::move(ayar));
}

} // namespace tarvix
