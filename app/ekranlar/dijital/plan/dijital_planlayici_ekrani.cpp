/*
 * Shows one month of content plans as a filterable table and starts the writes on them. The month,
 * client and platform form a query that is watched in the plans provider; a change in the plans,
 * metadata, rights or busy rows leads to one full redraw, which sorts the month, applies the
 * status filter and rebuilds the list. Status changes and deletes run through one shared write
 * path, which steps the module's refresh counter, and that counter makes this screen read its
 * month again. Windows and writes are coroutines, so code after a wait checks that the screen
 * still exists.
 */
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gecis.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_satir_yazimi.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dijital_toplu_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_ay_secici.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/ekranlar/dijital/plan/dj_planlayici_verisi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

constexpr Ikon kKalem{0xf304}, kGoz{0xf06e}, kDurum{0xf0ae}, kUcak{0xf1d8}, kCop{0xf1f8}, kYenile{0xf2f9},
    kArti{0xf067}, kKatman{0xf5fd}, kTakvim{0xf073}, kListe{0xf0cb};
constexpr QRgb kGecikmis = Tema::Palet::kirmizi600;
// Compared with ">", so 200 rows still stand at full height and the 201st makes the table scroll
// inside its card.
constexpr qsizetype kUzunAy = 200;

// A status chip: a dot in the status's colour, the label and the count; chosen, a pale tint and a
// border in the colour (140 ms).
class DurumCipi : public QAbstractButton {
public:
    // gecis_ starts at its end value, so a chip built as chosen appears tinted at once. That
    // matters because the screen builds new chips on each redraw.
    DurumCipi(const QString &etiket, int sayi, const QColor &renk, bool secili, std::function<void()> eylem)
        : etiket_(etiket), sayi_(sayi), renk_(renk), eylem_(std::move(eylem)), gecis_(secili ? 1 : 0) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(etiket);
        setCheckable(false);
        secili_ = secili;
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (eylem_) {
                // The click redraws the screen, which schedules this chip for deletion. The local
                // copy keeps the callable alive until the call returns, whatever happens to the
                // member.
                const auto e = eylem_;
                e();
            }
        });
        animasyon_ = djGecisAnimasyonu(this, 140, &gecis_);
    }
    bool secili() const { return secili_; }
    QString etiket() const { return etiket_; }
    int sayi() const { return sayi_; }
    // The early return keeps an unchanged choice from starting the transition again. secili_
    // switches at once and decides the font weight and text colour, while gecis_ moves the tint
    // and border gradually.
    void seciliAyarla(bool s) {
        if (s == secili_)
            return;
        secili_ = s;
        djGec(animasyon_, gecis_, s ? 1.0 : 0.0);
    }
    // Measured in the demi-bold weight, so a chip is wide enough in either state. The first 26 px
    // (12 margin, 8 dot, 6 gap) are where paintEvent starts the label; a 40 px label with a 14 px
    // count gives 26 + 40 + 6 + 14 + 12 = 98.
    QSize sizeHint() const override {
        const QFontMetrics fm(dpxYazi(12.5, QFont::DemiBold));
        return {12 + 8 + 6 + fm.horizontalAdvance(etiket_) + 6 +
                    fm.horizontalAdvance(QString::number(sayi_)) + 12,
                30};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = renk_;
        // The tint reaches 10 % opacity at the end of the transition and 5 % halfway. It is
        // painted over a white pill, so the page behind does not show through.
        zemin.setAlphaF(0.10 * gecis_);
        const QColor beyaz = QColor::fromRgba(Tema::Palet::beyaz);
        QColor kenar = QColor::fromRgba(Tema::Palet::gri200);
        // Each channel moves in a straight line from the grey border to the status colour: from
        // 0.8 towards 0.2, gecis_ 0.5 gives 0.5.
        kenar = QColor::fromRgbF(kenar.redF() + (renk_.redF() - kenar.redF()) * gecis_,
                                 kenar.greenF() + (renk_.greenF() - kenar.greenF()) * gecis_,
                                 kenar.blueF() + (renk_.blueF() - kenar.blueF()) * gecis_);
        // The half-pixel inset centres the 1 px pen on whole pixels, which keeps the border sharp
        // and inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(kenar, 1));
        p.setBrush(beyaz);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setBrush(zemin);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(renk_);
        // Centre 16 with radius 4 covers x 12 to 20, the dot's place in sizeHint.
        p.drawEllipse(QPointF(16, height() / 2.0), 4, 4);
        const QFont yazi = dpxYazi(12.5, secili_ ? QFont::DemiBold : QFont::Normal);
        p.setFont(yazi);
        p.setPen(QColor::fromRgba(secili_ ? Tema::Palet::gri900 : Tema::Palet::gri600));
        const QFontMetrics fm(yazi);
        p.drawText(QRectF(26, 0, fm.horizontalAdvance(etiket_) + 2, height()), Qt::AlignVCenter, etiket_);
        p.setFont(dpxYazi(12, QFont::Bold));
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.drawText(QRectF(26 + fm.horizontalAdvance(etiket_) + 6, 0, 40, height()), Qt::AlignVCenter,
                   QString::number(sayi_));
    }

private:
    QString etiket_;
    int sayi_;
    QColor renk_;
    std::function<void()> eylem_;
    qreal gecis_;
    bool secili_ = false;
    QVariantAnimation *animasyon_;
};

class FiltreKarti : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

// These are positions in the list that sutunlar() returns. A column added, removed or moved there
// must be followed here, or measured widths land on the wrong column. The flexible columns 1, 4
// and 5 have no constant because they are not measured.
constexpr int kTarihSutunu = 0, kPlatformSutunu = 2, kTurSutunu = 3, kDurumSutunu = 6, kEylemSutunu = 7;

// The fixed columns' widths are what the month's cells need (set once the table is made).
QList<DpxSutun> sutunlar() {
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 128),    DpxSutun::esnek(QStringLiteral("Müşteri"), 18),
            DpxSutun::sabit(QStringLiteral("Platform"), 128), DpxSutun::sabit(QStringLiteral("Tür"), 92),
            DpxSutun::esnek(QStringLiteral("Başlık"), 32),    DpxSutun::esnek(QStringLiteral("Sorumlu"), 14),
            DpxSutun::sabit(QStringLiteral("Durum"), 128),    DpxSutun::sabit(QString(), 132)};
}

DpxYaziStili soluk() {
    return {.renk = QColor::fromRgba(Tema::Palet::gri400)};
}

// A new pixmap has undefined content, so it is cleared to transparent before the 8 px dot is drawn
// with a 2 px margin.
QIcon nokta(const QColor &renk) {
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(QRectF(2, 2, 8, 8));
    return QIcon(pm);
}

// The words of a filter by id: its "all" choice, an unnamed option ("… #%1") and the chosen id
// while it is not among the options.
struct KimlikSecimiMetni {
    QString tumu, adsiz, secili;
};

// A filter by id (a client, a platform): "all" first, then the options (id and ad) and the chosen
// id kept even when it is not among them. The choices change rarely (the options came, a client
// filter from the route), so they are set only when their texts (onceki) changed.
template <class Oge>
void kimlikSecimi(DpxSecici<qint64> *secici, QStringList &onceki, const QList<Oge> &ogeler, qint64 secilen,
                  const KimlikSecimiMetni &metin) {
    // The value 0 stands for "all", which is why an id counts as a choice only above 0.
    QList<DpxSecenek<qint64>> secenekler{{0, metin.tumu}};
    bool var = false;
    for (const Oge &o : ogeler) {
        secenekler << DpxSecenek<qint64>{o.id, o.ad.isEmpty() ? metin.adsiz.arg(o.id) : o.ad};
        var = var || o.id == secilen;
    }
    // This is the normal case while the metadata is still loading. Client 42 with no options yet
    // gives the choices 0 and 42, the latter under the stand-by text; when the list arrives with
    // 42 in it, its real name takes that place.
    if (secilen > 0 && !var)
        secenekler << DpxSecenek<qint64>{secilen, metin.secili};
    // Id and text are joined, as in "42=Name", so two options with the same name but different ids
    // still count as a change.
    QStringList etiketler;
    for (const auto &c : std::as_const(secenekler))
        etiketler << QString::number(c.deger) + QLatin1Char('=') + c.etiket;
    if (etiketler != onceki) {
        onceki = etiketler;
        secici->setOgeler(secenekler);
    }
    // A choice made in the control itself comes back here through the redraw. It is already shown
    // then, so it is not set a second time.
    if (secici->gosterilen() != std::optional<qint64>(secilen))
        secici->setDeger(secilen);
}

} // namespace

// The metadata and rights are watched from the start and the containers are created before any
// drawing. izle() comes last because it draws at once and needs the containers, the busy-row
// object and both watches.
DijitalPlanlayiciEkrani::DijitalPlanlayiciEkrani(Kapsayici &oturum, const QString &ay, qint64 cariId,
                                                 QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), ay_(djPlanlayiciAyi(ay)), cariId_(cariId),
      mesgul_(new SatirMesgulleri(this)), meta_(dijitalPlanMetaProvider(oturum).izle(0)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("DijitalPlanlayiciEkrani"));
    // A row that becomes busy or free redraws the screen, which is how its action cell switches
    // between the buttons and "İşleniyor…".
    connect(mesgul_, &SatirMesgulleri::degisti, this, [this] { ciz(); });
    tazelemeAyarla([this] { tazele(); });
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    const auto tus = [this](QKeySequence k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        // The keys work only while the focus is in this screen or one of its children, so other
        // widgets of the window can use the same keys.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    // The month is moved as a calendar month, so one step back from "2024-01" is "2023-12".
    tus(QKeySequence(Qt::Key_PageUp), [this] { aySec(djAyKaydir(ay_, -1)); });
    tus(QKeySequence(Qt::Key_PageDown), [this] { aySec(djAyKaydir(ay_, 1)); });
    // The shortcut exists even when the button is hidden for lack of the right; yeni() does its
    // own check for that reason.
    tus(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { yeni(); });

    filtreKarti_ = new QWidget(sayfa());
    ustuneEkle(filtreKarti_);
    liste_ = new QWidget(sayfa());
    listeDizisi_ = dpxDikeyDuzen(liste_);
    ustuneEkle(liste_);

    connect(&meta_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    // A write elsewhere in the module: the shown month is read again.
    connect(&dijitalTazeleme(oturum_), &TazelemeSayaci::degisti, this, [this] { tazele(); });
    izle();
}

DijitalPlanlayiciEkrani::~DijitalPlanlayiciEkrani() = default;

bool DijitalPlanlayiciEkrani::hak(const char *anahtar) const {
    // A write control shows only for a right the server gave; while the rights load none does.
    return djYazmaYetkisiVar(yetki_.durum(), QString::fromLatin1(anahtar));
}

// durum_ keeps what was chosen, while the status that really filters is worked out from it and the
// loaded month. An empty result means that the list is not filtered by status.
QString DijitalPlanlayiciEkrani::etkinDurum() const {
    return djEtkinDurum(durum_, ay_listesi_);
}

// Call this after a change of month, client or platform. It replaces the watch with one for the
// current query and connects it before a stale entry is read again, so the change that read brings
// is not missed. The closing redraw shows at once what the provider already holds for the query,
// or the loading card.
void DijitalPlanlayiciEkrani::izle() {
    DijitalPlanlarSaglayici &aile = dijitalPlanlarProvider(oturum_);
    const DjPlanSorgusu s = sorgu();
    izleme_ = aile.izle(s);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    if (aile.bayat(s))
        aile.tazele(s);
    ciz();
}

void DijitalPlanlayiciEkrani::aySec(const QString &ay) {
    // A shift by 0 months keeps the month but turns an unreadable key into the current month, so
    // ay_ stays usable for queries and titles.
    ay_ = djAyKaydir(ay, 0);
    izle();
}

void DijitalPlanlayiciEkrani::cariSec(qint64 cariId) {
    cariId_ = cariId;
    izle();
}

void DijitalPlanlayiciEkrani::platformSec(qint64 platformId) {
    platformId_ = platformId;
    izle();
}

// The status filters the month that is already loaded, so a redraw is enough; no query changes and
// nothing is read.
void DijitalPlanlayiciEkrani::durumSec(const QString &durum) {
    durum_ = durum;
    ciz();
}

void DijitalPlanlayiciEkrani::tazele() {
    dijitalPlanlarProvider(oturum_).tazele(sorgu());
}

// The order inside matters: the month is sorted into ay_listesi_, gorunen_ is filtered from it,
// and then the header, filters and list are drawn from these two. The filters count over
// ay_listesi_ and the table shows gorunen_. Without loaded data both lists are empty, and
// listeyiCiz() tells that apart from an empty month by looking at the provider's state.
void DijitalPlanlayiciEkrani::ciz() {
    const SaglayiciDurumu<QList<DjPlan>> &d = izleme_.durum();
    ay_listesi_ = d.deger.value_or(QList<DjPlan>());
    // The order by day text, hour and id; the hours taken once rather than in every comparison.
    {
        std::vector<std::pair<QString, int>> anahtar;
        anahtar.reserve(size_t(ay_listesi_.size()));
        for (int i = 0; i < ay_listesi_.size(); ++i)
            anahtar.emplace_back(ay_listesi_.at(i).saat(), i);
        // Indices are sorted instead of the plans, and the records are copied into place once
        // afterwards. For plans of one day at 14:30, without an hour and at 09:00 the order 0, 1,
        // 2 becomes 1, 2, 0, since an empty hour sorts before any other text.
        std::vector<int> sira(anahtar.size());
        std::iota(sira.begin(), sira.end(), 0);
        std::stable_sort(sira.begin(), sira.end(), [this, &anahtar](int a, int b) {
            const DjPlan &x = ay_listesi_.at(a), &y = ay_listesi_.at(b);
            if (x.planlananTarih != y.planlananTarih)
                return x.planlananTarih < y.planlananTarih;
            if (anahtar[size_t(a)].first != anahtar[size_t(b)].first)
                return anahtar[size_t(a)].first < anahtar[size_t(b)].first;
            return x.id < y.id;
        });
        QList<DjPlan> sirali;
        sirali.reserve(ay_listesi_.size());
        for (int i : sira)
            sirali << ay_listesi_.at(i);
        ay_listesi_ = std::move(sirali);
    }
    const QString etkin = djEtkinDurum(durum_, ay_listesi_);
    gorunen_.clear();
    for (const DjPlan &p : std::as_const(ay_listesi_))
        if (etkin.isEmpty() || p.durum == etkin)
            gorunen_ << p;
    // The refresh sign is for a read that happens while older data stays on screen. A first load
    // has no data yet and is shown by the status card instead.
    yenileniyorAyarla(d.yukleniyor && d.deger.has_value());

    // The three rights make a short key, such as "110" for edit and create without delete. The
    // header is built again only when that key changes, so ordinary redraws leave its buttons in
    // place.
    const QString haklar = QStringLiteral("%1%2%3").arg(hak("edit")).arg(hak("create")).arg(hak("delete"));
    if (!baslik() || haklar != cizilenHaklar_) {
        cizilenHaklar_ = haklar;
        const QPointer<DijitalPlanlayiciEkrani> ben(this);
        QList<QWidget *> eylemler;
        auto *takvim =
            new DpxDugme({.etiket = QStringLiteral("Takvimde Gör"), .simge = kTakvim, .eylem = [ben] {
                              if (ben)
                                  ekranaGit(ben->oturum_, djPlanTakvimRotasi(ben->ay_, ben->cariId_));
                          }});
        takvim->setObjectName(QStringLiteral("takvimdeGor"));
        eylemler << takvim;
        if (hak("edit")) {
            auto *toplu = new DpxDugme(
                {.etiket = QStringLiteral("Toplu Plan Oluştur"), .simge = kKatman, .eylem = [ben] {
                     if (ben)
                         ben->toplu();
                 }});
            toplu->setObjectName(QStringLiteral("topluPlan"));
            auto *yeniDugme = new DpxDugme({.etiket = QStringLiteral("Yeni İçerik"),
                                            .simge = kArti,
                                            .birincil = true,
                                            .eylem =
                                                [ben] {
                                                    if (ben)
                                                        ben->yeni();
                                                },
                                            .ipucu = QStringLiteral("Ctrl+N")});
            yeniDugme->setObjectName(QStringLiteral("yeniPlan"));
            eylemler << toplu << yeniDugme;
        }
        baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("planlayici"), eylemler));
    }
    filtreleriCiz();
    listeyiCiz();
    yerlesimiTamamla();
}

void DijitalPlanlayiciEkrani::filtreleriCiz() {
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    // The card and its controls are built on the first draw and kept; later redraws update their
    // values. Building them again would take away the focus or close an open drop-down whenever
    // data arrives.
    if (!aySecici_) {
        // A white card drawn rather than styled, so the controls in it keep their own look.
        auto *kart = new FiltreKarti(filtreKarti_);
        kart->setObjectName(QStringLiteral("planFiltreKarti"));
        auto *dis = dpxDikeyDuzen(filtreKarti_);
        dis->addWidget(kart);
        auto *d = dpxDikeyDuzen(kart, 10, {14, 12, 14, 12});
        auto *satir = dpxYatayDuzen(nullptr, 12);
        aySecici_ = new DjPlanAySecici({.ay = ay_,
                                        .degisti =
                                            [ben](const QString &a) {
                                                if (ben)
                                                    ben->aySec(a);
                                            },
                                        .oncekiIpucu = QStringLiteral("Önceki ay (PgUp)"),
                                        .sonrakiIpucu = QStringLiteral("Sonraki ay (PgDn)")});
        satir->addWidget(aySecici_);
        // A filter by id in the row; a choice goes to sec (its options come with the metadata).
        const auto kimlikSecici = [&](qint64 ilk, void (DijitalPlanlayiciEkrani::*sec)(qint64),
                                      const char *ad, int enAz) {
            // The callback outlives this function, so it holds the guarded pointer and the member
            // pointer by value although the enclosing lambda captures by reference.
            auto *secici = new DpxSecici<qint64>(ilk, {}, [ben, sec](const qint64 &id) {
                if (ben)
                    (ben.data()->*sec)(id);
            });
            secici->setObjectName(QLatin1String(ad));
            secici->setMinimumWidth(enAz);
            satir->addWidget(secici, 1);
            return secici;
        };
        cariSecici_ = kimlikSecici(cariId_, &DijitalPlanlayiciEkrani::cariSec, "planCari", 200);
        platformSecici_ =
            kimlikSecici(platformId_, &DijitalPlanlayiciEkrani::platformSec, "planPlatform", 160);
        auto *yenile = new DjPlanIkonDugme(kYenile, QStringLiteral("Yenile (F5)"), [ben] {
            if (ben)
                ben->tazele();
        });
        yenile->setObjectName(QStringLiteral("planYenile"));
        satir->addWidget(yenile);
        d->addLayout(satir);
        cipler_ = new QWidget(kart);
        cipler_->setObjectName(QStringLiteral("durumCipleri"));
        // The chips wrap onto a second line rather than widen the page.
        cipDizisi_ = new SarmaliDuzen(8, 8, false, cipler_);
        cipDizisi_->setContentsMargins(0, 0, 0, 0);
        d->addWidget(cipler_);
    }
    // The month also changes without this control, by PgUp and PgDn or after a bulk save, so it is
    // told the current month on each redraw.
    aySecici_->ayAyarla(ay_);
    const std::optional<DjPlanMeta> &m = meta_.durum().deger;
    // Until the metadata has arrived the options are empty; the chosen client still stays visible
    // through kimlikSecimi.
    const QList<DjCariSecenek> musteriler = m ? m->musteriler : QList<DjCariSecenek>{};
    kimlikSecimi(
        cariSecici_, cariOgeleri_, musteriler, cariId_,
        {QStringLiteral("Tüm müşteriler"), QStringLiteral("Müşteri #%1"), QStringLiteral("Seçili müşteri")});
    const QList<DjPlatform> platformlar = m ? m->platformlar : QList<DjPlatform>{};
    kimlikSecimi(platformSecici_, platformOgeleri_, platformlar, platformId_,
                 {QStringLiteral("Tüm platformlar"), QStringLiteral("Platform #%1"),
                  QStringLiteral("Seçili platform")});

    // takeAt hands over the layout item but deleting the item does not delete its widget, so both
    // are released here. The widgets go by deleteLater because the redraw may come from the click
    // of one of these very chips, whose handler is still running.
    while (QLayoutItem *o = cipDizisi_->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    // A month without plans has nothing to count, so the row is hidden and no chips are made.
    cipler_->setVisible(!ay_listesi_.isEmpty());
    if (ay_listesi_.isEmpty())
        return;
    const QString etkin = djEtkinDurum(durum_, ay_listesi_);
    for (const DjDurumCipi &c : djDurumCipleri(ay_listesi_, djPlanDurumlari(m))) {
        // An empty code marks the chip for all plans, which has no status colour and gets a
        // neutral dark one.
        const QColor renk = c.kod.isEmpty() ? QColor::fromRgba(Tema::Palet::gri800) : durumRengi(c.kod);
        const QString kod = c.kod;
        auto *cip = new DurumCipi(c.etiket, c.sayi, renk, kod == etkin, [ben, kod] {
            if (!ben)
                return;
            // The effective status is asked at the time of the click. Clicking the chip in effect
            // clears the filter: with "iptal" in effect, a click on "iptal" stores an empty text,
            // and a click on another chip stores that chip's code.
            const QString e = ben->etkinDurum();
            ben->durumSec(kod.isEmpty() || kod == e ? QString() : kod);
        });
        cip->setObjectName(c.kod.isEmpty() ? QStringLiteral("cip_tumu") : QStringLiteral("cip_") + c.kod);
        cipDizisi_->addWidget(cip);
    }
}

// Rebuilds the list area from nothing and ends in one of three forms: a loading or error card when
// there is no data, a message when no plan is visible, or the table. A failed refresh does not
// remove older data; it adds a notice above it.
void DijitalPlanlayiciEkrani::listeyiCiz() {
    const SaglayiciDurumu<QList<DjPlan>> &d = izleme_.durum();
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    // The old cards are hidden first because deleteLater acts only when control is back in the
    // event loop; until then they would stand beside the new one. Deleting at once is not
    // possible, as a button inside them may have caused this redraw.
    for (QWidget *w : {durumKarti_, kart_}) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    durumKarti_ = kart_ = nullptr;
    tablo_ = nullptr;
    hataSatiri_ = nullptr;
    bos_ = nullptr;
    if (!d.deger) {
        // During a retry no error is passed, so the card does not show the previous failure while
        // the new read is running.
        durumKarti_ = new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [ben] {
            if (ben)
                ben->tazele();
        });
        listeDizisi_->addWidget(durumKarti_);
        return;
    }
    const std::optional<DjPlanMeta> &m = meta_.durum().deger;
    const DjSozluk durumlar = djPlanDurumlari(m);
    const DjSozluk turler = djPlanTurleri(m);
    // The count is that of the visible rows. If a filter leaves 4 of 30 plans, it says "4 plan"
    // while the chips still count over all 30.
    auto *sayi = new QLabel(QStringLiteral("%1 plan").arg(gorunen_.size()));
    sayi->setObjectName(QStringLiteral("planSayisi"));
    sayi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 8, {0, 0, 0, 6});
    // Here older data is on screen, so the failure is reported above the rows. The notice
    // disappears as soon as another read is under way.
    if (d.hata && !d.yukleniyor) {
        auto *satir = DjPlanBilgiSatiri::hata(QStringLiteral("Liste tazelenemedi: ") + djHataMetni(d.hata));
        satir->setObjectName(QStringLiteral("tazelemeHatasi"));
        auto *kenar = new QWidget;
        auto *k = dpxDikeyDuzen(kenar, -1, {14, 0, 14, 0});
        k->addWidget(satir);
        g->addWidget(kenar);
        hataSatiri_ = satir;
    }
    if (gorunen_.isEmpty()) {
        QString metin;
        if (cariId_ <= 0 && platformId_ <= 0) {
            metin = ayBasligi(ay_) + QStringLiteral(" için içerik planı yok.");
            // The hint names two buttons that the header shows only with the edit right, so it
            // depends on the same right.
            if (hak("edit"))
                metin += QStringLiteral("\n\"Yeni İçerik\" ya da \"Toplu Plan Oluştur\" ile başlayın.");
        } else {
            metin = ayBasligi(ay_) + QStringLiteral(" için bu süzgeçlerle içerik planı yok.");
        }
        auto *bos = new DpxBos(kListe, metin);
        bos->setObjectName(QStringLiteral("planBos"));
        g->addWidget(bos);
        bos_ = bos;
    } else {
        tablo_ = new DpxTablo(sutunlar(), kDpxDarPencereTabloGenisligi);
        tablo_->setObjectName(QStringLiteral("planTablosu"));
        // A long month scrolls inside its card: a table as tall as all its rows would make and
        // measure every row at once.
        if (gorunen_.size() > kUzunAy) {
            tablo_->kendiKaydirirAyarla(true);
            tablo_->setMinimumHeight(600);
        }
        // The rights and the day are read once and captured by value in the cell makers. A later
        // change of rights redraws the list and makes new ones.
        const bool duzenle = hak("edit"), olustur = hak("create"), silme = hak("delete");
        const QDate bugun = this->bugun();
        // One opacity per visible plan, in the order of gorunen_, because the table matches it to
        // rows by index.
        QList<double> opaklik;
        opaklik.reserve(gorunen_.size());
        for (const DjPlan &p : std::as_const(gorunen_))
            opaklik << (p.durum == u"iptal" ? 0.55 : 1.0);
        // The cells of the fixed columns, made alike for the rows and for measuring the columns.
        // The day, bold (red when overdue), the weekday and the hour under it.
        const auto tarihHucresi = [bugun](const DjPlan &p) {
            // A date that cannot be parsed is shown as the server sent it, and an empty one as a
            // dash, so a plan with bad data stays visible.
            const std::optional<QDate> gun = djGunOku(p.planlananTarih);
            DpxParca::Metin tarih{
                .metin = gun ? tarihSaat(tarihAnahtari(*gun))
                             : (p.planlananTarih.isEmpty() ? QStringLiteral("—") : p.planlananTarih),
                .stil = {.agirlik = QFont::Bold}};
            if (djPlanGecikti(p, bugun)) {
                tarih.stil.renk = QColor::fromRgba(kGecikmis);
                tarih.ipucu = QStringLiteral("Tarihi geçti, henüz tamamlanmadı");
            }
            // The second line joins the parts that exist, for example "Salı · 09:05" for
            // 2024-05-07. An unreadable date leaves the hour alone, and without both there is no
            // second line.
            QStringList alt;
            if (gun)
                alt << djHaftaGunu(*gun);
            if (!p.saat().isEmpty())
                alt << p.saat();
            QList<DpxHucreSatiri> satirlar{{DpxParca{tarih}}};
            if (!alt.isEmpty())
                satirlar << DpxHucreSatiri{DpxParca::metin(alt.join(QStringLiteral(" · ")), soluk())};
            return DpxHucre::satirlar(satirlar);
        };
        const auto platformHucresi = [](const DjPlan &p) {
            const QColor renk = p.platformRengi();
            return DpxHucre::satirlar(
                {{DpxParca::ozel(QSizeF(9, 9),
                                 [renk](QPainter &r, const QRectF &a) {
                                     r.setRenderHint(QPainter::Antialiasing);
                                     r.setPen(Qt::NoPen);
                                     r.setBrush(renk);
                                     r.drawEllipse(a);
                                 }),
                  DpxParca::metin(p.platformAdi.isEmpty() ? QStringLiteral("—") : p.platformAdi)}});
        };
        const auto turHucresi = [turler](const DjPlan &p) {
            // The label from the current code list comes first; a type that the list does not name
            // falls back to icerikTuruAdi.
            const QString turAdi = djEtiket(turler, p.icerikTuru);
            return DpxHucre(turAdi.isEmpty() ? icerikTuruAdi(p.icerikTuru) : turAdi);
        };
        const auto durumHucresi = [durumlar](const DjPlan &p) {
            return DpxHucre::pill(
                {djPlanDurumEtiketi(p.durum, durumlar), durumZemini(p.durum), durumRengi(p.durum), {}});
        };
        // Whether a plan's row offers to prepare its post: a day not past, the plan not cancelled.
        const auto gonderiVar = [olustur, bugun](const DjPlan &p, const std::optional<QDate> &gun) {
            // The create right decides here, not edit. A plan of today still qualifies, since
            // today does not count as past.
            return olustur && gun && !djGecmisGun(*gun, bugun) && p.durum != u"iptal";
        };
        // A busy row shows a text in place of its buttons, so no second action can be started from
        // it while a write is running. The button callbacks copy the plan, since they may run
        // after gorunen_ has been rebuilt.
        const auto eylemHucresi = [ben, duzenle, silme, gonderiVar](const DjPlan &p) {
            if (ben && ben->mesgul_->mesgul(p.id))
                return DpxHucre::metin(QStringLiteral("İşleniyor…"), soluk());
            const auto dugme = [](Ikon ikon, QString ipucu, std::function<void()> eylem, QColor renk = {}) {
                return DpxParca::dugme({.simge = ikon,
                                        .eylem = std::move(eylem),
                                        .ipucu = std::move(ipucu),
                                        .renk = renk,
                                        .ic = {7, 5, 7, 5}});
            };
            DpxHucreSatiri eylemler;
            // The first button opens the same window with or without the edit right; only its icon
            // and tooltip differ.
            eylemler << dugme(duzenle ? kKalem : kGoz,
                              duzenle ? QStringLiteral("Düzenle") : QStringLiteral("Görüntüle"), [ben, p] {
                                  if (ben)
                                      ben->ac(p);
                              });
            if (duzenle)
                eylemler << dugme(kDurum, QStringLiteral("Durumu değiştir"), [ben, p] {
                    if (ben)
                        ben->durumMenusunuAc(p);
                });
            if (const std::optional<QDate> gun = djGunOku(p.planlananTarih); gonderiVar(p, gun)) {
                const QDate g2 = *gun;
                eylemler << dugme(kUcak, QStringLiteral("Bu plan için gönderi hazırla"), [ben, p, g2] {
                    if (ben)
                        ben->gonderiHazirla(p, g2);
                });
            }
            if (silme)
                eylemler << dugme(
                    kCop, QStringLiteral("Sil"),
                    [ben, p] {
                        if (ben)
                            ben->sil(p);
                    },
                    QColor::fromRgba(Tema::Palet::kirmizi600));
            return DpxHucre::satirlar({eylemler});
        };
        // The rows are made as they come into view, so the fixed columns are measured from the
        // month's records, each look of a cell once: they get what their widest cell needs, and
        // the client, the title and the owner share the rest (in a 1100 px window no column lies
        // under the row actions).
        const auto enGenis = [this](auto anahtar, auto hucre) {
            // Remembers the looks already measured, so 60 plans on 4 platforms cost 4
            // measurements. The key must contain everything that changes a cell's width; a part
            // left out would let a wider cell go unmeasured.
            QSet<QString> olculen;
            qreal en = 0;
            for (const DjPlan &p : std::as_const(gorunen_))
                if (const QString a = anahtar(p); !olculen.contains(a)) {
                    olculen.insert(a);
                    en = std::max(en, tablo_->hucreGenisligi(hucre(p)));
                }
            return en;
        };
        // The client, title and owner entries stay 0 because those columns are flexible. The
        // measuring goes through tablo_, so the table has to exist by now.
        QList<qreal> olculen(sutunlar().size(), 0);
        olculen[kTarihSutunu] =
            enGenis([](const DjPlan &p) { return p.planlananTarih + u'|' + p.saat(); }, tarihHucresi);
        olculen[kPlatformSutunu] = enGenis([](const DjPlan &p) { return p.platformAdi; }, platformHucresi);
        olculen[kTurSutunu] = enGenis([](const DjPlan &p) { return p.icerikTuru; }, turHucresi);
        olculen[kDurumSutunu] = enGenis([](const DjPlan &p) { return p.durum; }, durumHucresi);
        // Rows differ in width here only by being busy or by offering the post button. The other
        // buttons depend on rights that are the same for all rows, so three keys cover the column.
        olculen[kEylemSutunu] = enGenis(
            [ben, gonderiVar](const DjPlan &p) {
                if (ben && ben->mesgul_->mesgul(p.id))
                    return QStringLiteral("işleniyor");
                return gonderiVar(p, djGunOku(p.planlananTarih)) ? QStringLiteral("gönderi") : QString();
            },
            eylemHucresi);
        tablo_->sutunlariAyarla(dpxOlculenSutunlar(sutunlar(), olculen));
        const int adet = int(gorunen_.size());
        tablo_->satirKurucuAyarla(
            adet,
            [ben, tarihHucresi, platformHucresi, turHucresi, durumHucresi, eylemHucresi](int i) -> DpxSatir {
                // Rows are requested later, when the screen may be gone or gorunen_ may have
                // shrunk. If a filter cuts 30 plans to 4 before the old table is deleted, a
                // request for row 12 gets an empty row instead of reading past the end.
                if (!ben || i >= ben->gorunen_.size())
                    return {};
                const DjPlan p = ben->gorunen_.at(i);
                DpxSatir h;
                h << tarihHucresi(p);
                h << (p.cariAdi.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), soluk())
                                          : DpxHucre(p.cariAdi));
                h << platformHucresi(p);
                h << turHucresi(p);
                // Under the title stand the hashtags, or else the first line of the description:
                // "Bahar\nDetay" gives "Bahar". When both are blank the title has no second line.
                const QString ikinci = !p.hashtag.trimmed().isEmpty()
                                           ? p.hashtag.trimmed()
                                           : p.aciklama.trimmed().section(QLatin1Char('\n'), 0, 0);
                QList<DpxHucreSatiri> baslik{{DpxParca::ad(
                    p.baslik.isEmpty() ? QStringLiteral("(Başlıksız plan)") : p.baslik,
                    [ben, p] {
                        if (ben)
                            ben->ac(p);
                    },
                    600)}};
                if (!ikinci.isEmpty())
                    baslik << DpxHucreSatiri{DpxParca::metin(ikinci, soluk())};
                h << DpxHucre::satirlar(baslik);
                h << (p.sorumluAd.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), soluk())
                                            : DpxHucre(p.sorumluAd));
                h << durumHucresi(p);
                h << eylemHucresi(p);
                return h;
            },
            std::nullopt, opaklik);
        g->addWidget(tablo_);
    }
    auto *kart = new DpxKart(new DpxKartBasligi(kListe, QColor::fromRgba(Tema::Palet::mavi600),
                                                QStringLiteral("İçerik Planları"), ayBasligi(ay_), sayi),
                             govde);
    kart->setObjectName(QStringLiteral("planListesi"));
    kart_ = kart;
    listeDizisi_->addWidget(kart);
}

// Lists the known statuses and marks the plan's own. A stored code that the list lacks is added at
// the end as the current one, so the menu still shows where the plan stands; a plan without a
// status has no marked entry.
QList<DijitalPlanlayiciEkrani::MenuOgesi> DijitalPlanlayiciEkrani::durumMenusu(const DjPlan &p) const {
    QList<MenuOgesi> l;
    const DjSozluk durumlar = djPlanDurumlari(meta_.durum().deger);
    bool var = false;
    for (const auto &[kod, etiket] : durumlar) {
        l.append({kod, etiket, kod == p.durum});
        var = var || kod == p.durum;
    }
    if (!p.durum.isEmpty() && !var)
        l.append({p.durum, durumAdi(p.durum), true});
    return l;
}

void DijitalPlanlayiciEkrani::durumMenusunuAc(const DjPlan &p) {
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("durumMenusu"));
    // popup() returns at once, so the menu cannot live on the stack. It is created for each
    // opening and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    for (const MenuOgesi &o : durumMenusu(p)) {
        QAction *a = menu->addAction(nokta(durumRengi(o.kod)), o.etiket);
        a->setData(o.kod);
        if (o.mevcut) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
            a->setCheckable(true);
            a->setChecked(true);
            // The current status is shown checked but cannot be picked, which matches
            // durumDegistir() returning early for an unchanged code.
            a->setEnabled(false);
        }
        const QString kod = o.kod;
        // The plan and code are copied because the menu outlives this call. The task that
        // durumDegistir() returns is not awaited; the coroutine starts at once and carries on by
        // itself.
        connect(a, &QAction::triggered, this, [ben, p, kod] {
            if (ben)
                ben->durumDegistir(p, kod);
        });
    }
    // Under the button the pointer is on.
    menu->popup(QCursor::pos() + QPoint(-8, 14));
}

QCoro::Task<bool> DijitalPlanlayiciEkrani::onayla(QString baslik, QString onay, QString metin,
                                                  QStringList maddeler, bool tehlike) {
    // When onay_ is set it answers in place of the dialog and receives just the title.
    if (onay_)
        co_return co_await onay_(baslik);
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = tehlike};
    co_return co_await dpxOnay(this, std::move(baslik), std::move(onay), std::move(ayar));
}

// The plan is taken by value because the list it came from can be rebuilt while the window is
// open. Passing the whole record also spares the window a lookup by id.
QCoro::Task<> DijitalPlanlayiciEkrani::ac(DjPlan plan) {
    DjPlanAcilisi acilis;
    acilis.plan = plan;
    co_await pencereAc(plan.planlananTarih, std::move(acilis));
}

QCoro::Task<> DijitalPlanlayiciEkrani::pencereAc(QString gun, DjPlanAcilisi acilis) {
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    // The value before the window opens tells afterwards whether a refresh already ran. If it goes
    // from 7 to 8, the counter's signal has called tazele(); if it is still 7 after a change, the
    // month is read here. The guarded pointer is tested first because the comparison uses a
    // member.
    const int sayac = dijitalTazeleme(oturum_).deger();
    const bool degisti = co_await dijitalPlanPenceresi(this, oturum_, gun, std::move(acilis));
    // The window's write stepped the module's counter, which read the month already.
    if (ben && degisti && dijitalTazeleme(oturum_).deger() == sayac)
        tazele();
}

QCoro::Task<> DijitalPlanlayiciEkrani::yeni() {
    // The right is checked again because Ctrl+N gets here without the button.
    if (!dijitalYetkisi(yetki_.durum()).izin(QStringLiteral("edit")))
        co_return;
    DjPlanAcilisi acilis;
    // The client filter carries over to the new plan; 0 means that no client is preselected.
    acilis.cariId = cariId_;
    co_await pencereAc(tarihAnahtari(djYeniPlanGunu(ay_, bugun())), std::move(acilis));
}

QCoro::Task<> DijitalPlanlayiciEkrani::toplu() {
    if (!dijitalYetkisi(yetki_.durum()).izin(QStringLiteral("edit")))
        co_return;
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    const QString ay = ay_;
    const std::optional<QString> kaydedilen =
        co_await dijitalTopluPlanPenceresi(this, oturum_, ay, cariId_, platformId_);
    // No value means that nothing was saved. The screen may also have been closed during the wait,
    // so its members are not touched before this test.
    if (!ben || !kaydedilen)
        co_return;
    // ay_ is read afresh here, since it can change while the window is open. A save into another
    // month moves the screen there. For the shown month a read is started only while its entry is
    // still stale, which avoids a second one when the refresh counter has already caused it.
    if (*kaydedilen != ay_)
        aySec(*kaydedilen); // a month kept from before is stale after the save: it reads again
    else if (dijitalPlanlarProvider(oturum_).bayat(sorgu()))
        tazele();
}

bool DijitalPlanlayiciEkrani::mesgul(qint64 id) const {
    return mesgul_->mesgul(id);
}

// Changes one plan's status after a confirmation that names the plan and shows "old → new". The
// texts are made before the write starts, so they describe the plan as it was when chosen, even if
// a refresh replaces the list meanwhile.
QCoro::Task<> DijitalPlanlayiciEkrani::durumDegistir(DjPlan plan, QString kod) {
    if (kod == plan.durum || !hak("edit"))
        co_return;
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    const DjSozluk durumlar = djPlanDurumlari(meta_.durum().deger);
    const bool iptal = kod == u"iptal";
    const QString eski = djPlanDurumEtiketi(plan.durum, durumlar);
    const QString yeniEtiket = djPlanDurumEtiketi(kod, durumlar);
    // The plan's name is always listed, followed by at most one calendar note. The plan cannot be
    // both entering and leaving "iptal", because equal codes have returned above.
    QStringList maddeler{djPlanAdi(plan)};
    if (iptal)
        maddeler << QStringLiteral("Takvimdeki etkinliği de iptal edilir.");
    if (plan.durum == u"iptal")
        maddeler << QStringLiteral(
            "Plan yeniden etkinleşir; firmanın takvimine etkinlik ve hatırlatma yeniden eklenir.");
    const QString baslik =
        iptal ? QStringLiteral("Plan iptal edilsin mi?") : QStringLiteral("Plan durumu değiştirilsin mi?");
    const QString onay = iptal ? QStringLiteral("İptal et") : QStringLiteral("Değiştir");
    const QString metin = eski + QStringLiteral(" → ") + yeniEtiket;
    const qint64 id = plan.id;
    // The key contains the plan and the target status, as in "plan-durum:15:iptal". Repeating that
    // change uses the same key, while another target status for plan 15 is a separate request.
    QCoro::Task<> yazma = planYazmasi(
        plan, QStringLiteral("plan-durum:%1:%2").arg(id).arg(kod),
        [ben, baslik, onay, metin, maddeler, iptal] {
            return ben->onayla(baslik, onay, metin, maddeler, iptal);
        },
        [id, kod](const DijitalIstemci &c, QString kimlik) {
            return c.planDurum(id, kod, std::move(kimlik));
        },
        QStringLiteral("Plan durumu: ") + yeniEtiket, QStringLiteral("Durum değiştirilemedi"));
    co_await std::move(yazma);
}

// Deletes one plan after a confirmation that is always shown in the danger style, with the plan's
// name as its text. The right is checked here too, not just when the button is drawn.
QCoro::Task<> DijitalPlanlayiciEkrani::sil(DjPlan plan) {
    if (!hak("delete"))
        co_return;
    const QPointer<DijitalPlanlayiciEkrani> ben(this);
    const QString baslik = QStringLiteral("İçerik planı silinsin mi?");
    const QString onay = QStringLiteral("Sil");
    const QStringList maddeler{
        QStringLiteral("Firmanın takvimindeki etkinliği ve hatırlatması da kaldırılır."),
        QStringLiteral("Bu işlem geri alınamaz.")};
    const QString metin = djPlanAdi(plan);
    const qint64 id = plan.id;
    QCoro::Task<> yazma = planYazmasi(
        plan, QStringLiteral("plan-sil:%1").arg(id),
        [ben, baslik, onay, metin, maddeler] { return ben->onayla(baslik, onay, metin, maddeler, true); },
        [id](const DijitalIstemci &c, QString kimlik) { return c.planSil(id, std::move(kimlik)); },
        QStringLiteral("İçerik planı silindi"), QStringLiteral("Silinemedi"));
    co_await std::move(yazma);
}

// The common path of status change and delete. The callers supply the question, the request and
// the texts; this method adds the row lock under the plan's id, the request key and the refresh.
// On the refresh the module's counter steps, the connection made in the constructor calls
// tazele(), and the table follows from the new data.
QCoro::Task<> DijitalPlanlayiciEkrani::planYazmasi(
    DjPlan plan, QString anahtar, std::function<QCoro::Task<bool>()> sor,
    std::function<QCoro::Task<DjKayit>(const DijitalIstemci &, QString)> istek, QString tamam,
    QString hataBasligi) {
    // The callbacks hold the session's address and a copy of the client instead of this screen, so
    // a write in progress can finish after the screen is closed. The session itself must outlive
    // the write.
    Kapsayici *oturum = &oturum_;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The same change keeps its request id until it settles: a repeat is the server's first answer.
    SatirEylemiAyari ayar{.anahtar = QString::number(plan.id),
                          .mesguller = mesgul_,
                          .sor = std::move(sor),
                          .gonder =
                              [oturum, istemci, anahtar, istek] {
                                  // The callback receives the request id as k and passes it on to
                                  // the server call, which is why istek takes a text beside the
                                  // client.
                                  return djSatirGonder(
                                      *oturum, anahtar,
                                      [istemci, istek](QString k) { return istek(istemci, k); },
                                      {.sunucununMesaji = false});
                              },
                          .basarili = std::move(tamam),
                          .hataBasligi = std::move(hataBasligi),
                          .bildirimAlti = djPlanAdi(plan),
                          // The module's counter reads the month again.
                          .tazele =
                              [oturum] {
                                  dijitalTakvimiTazele(*oturum);
                              }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

// Only navigates: the plan and day go into the route, and nothing is written here.
void DijitalPlanlayiciEkrani::gonderiHazirla(const DjPlan &plan, const QDate &gun) {
    ekranaGit(oturum_, djPlanGonderiRotasi(plan, gun));
}

} // namespace tarvix
