/*
 * Shows one type's records for a single month on a 42-day grid. The constructor subscribes to the
 * provider for the grid's days, and each change signal runs ciz, which shows either the error card
 * or the grid with fresh events and callbacks. The month never changes inside the widget: the
 * month buttons and day clicks only tell the host through Ayar which month or days are wanted.
 * Clicks on an event or a day's overflow open dialogs filled from the data already loaded.
 */
#include "app/ekranlar/personel/kayit_takvimi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The box has no parent yet; takvimPenceresiAc takes it over. The style rule selects by object
// name, so the name and the selector must change together.
QFrame *takvimKutusu(const QString &baslik, int genislik) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("takvim-penceresi"));
    k->setFixedWidth(genislik);
    k->setStyleSheet(QStringLiteral("QFrame#takvim-penceresi{background:%1;border-radius:16px;}")
                         .arg(Tema::stilRengi(P::beyaz)));
    auto *d = dpxDikeyDuzen(k, 10, {20, 16, 20, 18});
    d->addWidget(pencereBasligi(baslik, k));
    return k;
}

// Appends the button row at the bottom, so it has to come after the content. The cast relies on
// the vertical layout that takvimKutusu gave the box.
void takvimKapat(QFrame *k) {
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat"),
                                .eylem =
                                    [k] {
                                        dpxDiyalogKapat(k, false);
                                    }},
                               k);
    kapat->setObjectName(QStringLiteral("takvim-kapat"));
    alt->addWidget(kapat);
    static_cast<QVBoxLayout *>(k->layout())->addLayout(alt);
}

// Callers drop the returned task: a QCoro task starts at once and runs on without its handle. The
// guard is taken by value so that it lives in the coroutine's frame, and a box whose host is gone
// is deleted here because it has no parent to do so.
QCoro::Task<> takvimPenceresiAc(QPointer<QWidget> baglam, QFrame *kutu) {
    if (!baglam) {
        delete kutu;
        co_return;
    }
    QCoro::Task<QVariant> g = dpxDiyalogAc(baglam, kutu);
    co_await std::move(g);
}

} // namespace

QList<QDate> kayitTakvimGunleri(const QDate &ay) {
    // The day is set to the 1st before the grid is asked for. For May 2024 the grid starts on
    // Monday 29 April and its 42 days end on 9 June.
    const QDateTime ilk = tkAyIzgarasi(QDateTime(QDate(ay.year(), ay.month(), 1), QTime(0, 0)), 1).first;
    QList<QDate> gunler;
    for (int i = 0; i < 42; ++i)
        gunler << ilk.date().addDays(i);
    return gunler;
}

TakvimSorgusu kayitTakvimSorgusu(const QString &tur, const QDate &ay) {
    // The query spans the whole grid, not just the month, so the days of the neighbouring months
    // show their records too.
    const QList<QDate> g = kayitTakvimGunleri(ay);
    return {.bas = prGun(g.first()), .bit = prGun(g.last()), .turler = {tur}};
}

// Members are initialised in the order the class declares them: sorgu_ is built from tur_ and ay_,
// and olaylar_ from sorgu_, so those declarations must keep their order. ay_ is set to the 1st of
// the month whatever day is given.
KayitTakvimi::KayitTakvimi(Kapsayici &oturum, KayitTuru tur, QDate ay, PersonelIzinleri izinler, Ayar ayar,
                           QWidget *ust)
    : QWidget(ust), oturum_(oturum), tur_(std::move(tur)), ay_(QDate(ay.year(), ay.month(), 1)),
      izinler_(izinler), ayar_(std::move(ayar)), sorgu_(kayitTakvimSorgusu(tur_.anahtar, ay_)),
      olaylar_(personelTakvimProvider(oturum).izle(sorgu_)) {
    setObjectName(QStringLiteral("kayit-takvimi"));
    QPointer<KayitTakvimi> ben(this);
    // A step of 0 means today's month, other values count months from the one shown. Since ay_ is
    // a 1st, addMonths never has to shorten the day, as it would from 31 January to February.
    const auto ayaGit = [ben](int fark) {
        if (!ben || !ben->ayar_.ayDegisti)
            return;
        if (fark == 0) {
            const QDate b = ben->bugun_ ? ben->bugun_() : QDate::currentDate();
            ben->ayar_.ayDegisti(QDate(b.year(), b.month(), 1));
        } else {
            ben->ayar_.ayDegisti(ben->ay_.addMonths(fark));
        }
    };
    auto *kontroller = new QWidget;
    auto *kd = dpxYatayDuzen(kontroller, 6);
    auto *onceki = new DpxDugme(
        {.simge = Ikon{0xf053}, .eylem = [ayaGit] { ayaGit(-1); }, .ipucu = QStringLiteral("Önceki ay")});
    onceki->setObjectName(QStringLiteral("takvim-onceki"));
    auto *bugun = new DpxDugme({.etiket = QStringLiteral("Bugün"), .eylem = [ayaGit] {
                                    ayaGit(0);
                                }});
    bugun->setObjectName(QStringLiteral("takvim-bugun"));
    auto *sonraki = new DpxDugme(
        {.simge = Ikon{0xf054}, .eylem = [ayaGit] { ayaGit(1); }, .ipucu = QStringLiteral("Sonraki ay")});
    sonraki->setObjectName(QStringLiteral("takvim-sonraki"));
    kd->addWidget(onceki);
    kd->addWidget(bugun);
    kd->addWidget(sonraki);

    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde, 0);
    auto *cizgi = dpxMesgulCizgisi(2, govde);
    ilerleme_ = cizgi;
    gd->addWidget(ilerleme_);
    durumYeri_ = new QWidget(govde);
    new QVBoxLayout(durumYeri_);
    durumYeri_->layout()->setContentsMargins(12, 12, 12, 12);
    gd->addWidget(durumYeri_);
    gorunum_ = new TakvimAyGorunumu(govde);
    gorunum_->setObjectName(QStringLiteral("kayit-ay-gorunumu"));
    gd->addWidget(gorunum_);

    auto *kart = new DpxKart(prKartBasligi(Ikon{0xf073}, P::mavi600, tur_.baslik + QStringLiteral(" Takvimi"),
                                           tkAyBasligi(QDateTime(ay_, QTime(0, 0))), kontroller),
                             govde);
    auto *d = dpxDikeyDuzen(this);
    d->addWidget(kart);
    connect(&olaylar_.sinyal(), &SaglayiciSinyali::degisti, this, &KayitTakvimi::ciz);
    // Draws the state the provider already holds; the signal only covers later changes.
    ciz();
}

KayitTakvimi::~KayitTakvimi() = default;

void KayitTakvimi::ciz() {
    const SaglayiciDurumu<QList<TakvimOlayi>> &d = olaylar_.durum();
    // The bar follows loading alone, so a reload shows it above the events already there.
    ilerleme_->setVisible(d.yukleniyor);
    orgBosalt(durumYeri_);
    // The error card replaces the grid only when there is no data at all. If a reload fails after
    // an earlier success, the old events stay. Before the first answer an empty grid is drawn.
    if (!d.deger && d.hata) {
        durumYeri_->layout()->addWidget(
            personelDurumKarti(d.hata, personelSahipMi(oturum_), {}, tur_.rota(), durumYeri_));
        durumYeri_->show();
        gorunum_->hide();
        return;
    }
    durumYeri_->hide();
    gorunum_->show();
    // The day spread holds pointers to the elements of this list. It must be complete before
    // takvimGunlereDagit runs and unchanged afterwards, and g.sahip shares its ownership so that
    // the pointers stay valid as long as the view keeps the input.
    auto etkinlikler = std::make_shared<QList<TkEtkinlik>>();
    if (d.deger) {
        etkinlikler->reserve(d.deger->size());
        for (const TakvimOlayi &o : *d.deger)
            etkinlikler->append(TkEtkinlik(o.takvimSatiri()));
    }
    const QList<QDate> gunler = kayitTakvimGunleri(ay_);
    TkAyGirdisi g;
    g.ay = ay_.month();
    g.gunler = gunler;
    g.sutun = 7;
    g.etkinlikler = takvimGunlereDagit(*etkinlikler, gunler);
    g.olusturabilir = izinler_.olustur;
    // The constructor's draw comes before bugunAyarla can be called and uses the machine's day; a
    // source set later counts from the next draw.
    g.bugun = bugun_ ? bugun_() : QDate::currentDate();
    g.sahip = etkinlikler;
    QPointer<KayitTakvimi> ben(this);
    // A single day is reported as a range that starts and ends on it. The create right is checked
    // again here, besides the flag given to the view.
    g.gunEylemi = [ben](const QDate &gun) {
        if (ben && ben->izinler_.olustur && ben->ayar_.yeniKayit)
            ben->ayar_.yeniKayit(gun, gun);
    };
    g.aralikEylemi = [ben](const QDate &a, const QDate &b) {
        // A range dragged backwards, from the 12th to the 9th, is reported as the 9th to the 12th.
        if (ben && ben->izinler_.olustur && ben->ayar_.yeniKayit)
            ben->ayar_.yeniKayit(std::min(a, b), std::max(a, b));
    };
    g.etkinlikEylemi = [ben](const TkEtkinlik &e) {
        if (ben)
            ben->olayAc(e.json().value("id", qint64(0)));
    };
    g.dahaEylemi = [ben](const QDate &gun) {
        if (ben)
            ben->gunAc(gun);
    };
    gorunum_->girdiAyarla(std::move(g));
}

// Finds the record in the provider's present value; without data, or when the id is no longer in
// it, no dialog opens.
void KayitTakvimi::olayAc(qint64 id) {
    const std::optional<QList<TakvimOlayi>> &l = olaylar_.durum().deger;
    if (!l)
        return;
    for (const TakvimOlayi &o : *l) {
        if (o.id != id)
            continue;
        QFrame *k = takvimKutusu(o.personelAd.trimmed().isEmpty() ? tur_.tekil : o.personelAd, 360);
        k->setObjectName(QStringLiteral("takvim-penceresi"));
        auto *d = static_cast<QVBoxLayout *>(k->layout());
        d->addWidget(prYazi(o.baslik, 14, QFont::Bold, P::gri900, k));
        d->addWidget(prYazi(prTarihSaat(o.baslangic) + QStringLiteral(" – ") + prTarihSaat(o.bitis), 12,
                            QFont::Normal, P::gri500, k));
        auto *pil = new QHBoxLayout;
        pil->addWidget(prDurumPili(o.durum, tur_.durumEtiketi(o.durum), {}, k));
        pil->addStretch(1);
        d->addLayout(pil);
        takvimKapat(k);
        takvimPenceresiAc(this, k);
        return;
    }
}

void KayitTakvimi::gunAc(const QDate &gun) {
    const std::optional<QList<TakvimOlayi>> &l = olaylar_.durum().deger;
    const TkGunEtkinlikleri &dagilim = gorunum_->girdi().etkinlikler;
    QFrame *k = takvimKutusu(gunBasligi(gun), 360);
    auto *d = static_cast<QVBoxLayout *>(k->layout());
    // The entries come from the grid's own day spread, so the list matches what is drawn. Their
    // status is looked up by id in the provider's records; an entry without a match gets a dash. A
    // day without entries shows just its heading and the close button.
    for (const TkEtkinlik *e : dagilim.value(prGun(gun))) {
        const qint64 id = e->json().value("id", qint64(0));
        QString durum;
        if (l)
            for (const TakvimOlayi &o : *l)
                if (o.id == id)
                    durum = o.durum;
        auto *satir = new QHBoxLayout;
        satir->addWidget(prYazi(e->baslik().trimmed(), 13, QFont::Medium, P::gri900, k), 1);
        satir->addWidget(
            prDurumPili(durum, durum.isEmpty() ? QStringLiteral("—") : tur_.durumEtiketi(durum), {}, k));
        d->addLayout(satir);
    }
    takvimKapat(k);
    takvimPenceresiAc(this, k);
}

} // namespace tarvix
