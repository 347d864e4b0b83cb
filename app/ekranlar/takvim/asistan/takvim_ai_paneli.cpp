/*
 * Draws the calendar assistant panel and runs what its buttons ask for: analysing the calendar,
 * and applying, dismissing or undoing a suggestion. Member state is the source and ciz() the
 * single place that turns it into widgets, rebuilding a part only when its text signature differs.
 * Two loaders read the active list and the history, and an apply goes through a write flow kept
 * per suggestion id, whose pending record can outlive the panel. Applying, dismissing and undoing
 * share one row action, which is handed the send, the reload and the notices as callbacks. Waiting
 * coroutines hold a QPointer to the panel and test it before touching members, since the panel may
 * be gone when they resume.
 */
#include "app/ekranlar/takvim/asistan/takvim_ai_paneli.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/takvim/asistan/tk_ai_pencereleri.h"
#include "app/ekranlar/takvim/asistan/tk_ai_parcalari.h"
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// One read of a suggestion list, on its own copy of the client: the list, or what went wrong.
struct ListeOkumasi {
    // After listeOku() one of the two is set: the list on success, an empty list included, or the
    // exception. analizIs() tests the list first and reads hata only without one.
    std::optional<QList<TkAiOneri>> liste;
    std::exception_ptr hata;
};

// The client comes by value so that it lives in the coroutine's frame for the whole wait. The
// failure is carried in the result instead of thrown, which lets analizIs() check that the panel
// still exists before it deals with it.
QCoro::Task<ListeOkumasi> listeOku(TakvimIstemci istemci,
                                   QCoro::Task<QList<TkAiOneri>> (TakvimIstemci::*oku)()) {
    ListeOkumasi r;
    try {
        QCoro::Task<QList<TkAiOneri>> gorev = (istemci.*oku)();
        QList<TkAiOneri> l = co_await std::move(gorev);
        r.liste = std::move(l);
    } catch (...) {
        r.hata = std::current_exception();
    }
    co_return r;
}

// The same read for the list base: the list, or the failure thrown on.
QCoro::Task<QList<TkAiOneri>> oneriListesi(TakvimIstemci istemci,
                                           QCoro::Task<QList<TkAiOneri>> (TakvimIstemci::*oku)()) {
    QCoro::Task<QList<TkAiOneri>> gorev = (istemci.*oku)();
    QList<TkAiOneri> l = co_await std::move(gorev);
    co_return l;
}

// A row that acts as one button, used for the history heading, whose labels do not handle clicks
// themselves.
class TiklanirSatir : public QWidget {
public:
    TiklanirSatir(std::function<void()> tik, QWidget *ust) : QWidget(ust), tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override {
        // A press that is dragged off the row and let go outside does nothing, since the release
        // position must still lie inside.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            // The local copy keeps the callable alive to the end of the call, even if the call
            // leads to this row being destroyed together with tik_.
            const auto tik = tik_;
            tik();
        }
    }

private:
    std::function<void()> tik_;
};

// The panel's body: as tall as what it shows up to the limit, also as its minimum, so a page short
// of room scrolls instead of squeezing the body to a line.
class GovdeKaydirma : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Hint and minimum take the same height, so the layout can neither squeeze nor guess it; only
    // the width comes from the base class.
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), yukseklik()}; }
    QSize minimumSizeHint() const override { return {QScrollArea::minimumSizeHint().width(), yukseklik()}; }

protected:
    // The body's layout settled on a new height: the panel's layout asks again.
    bool eventFilter(QObject *o, QEvent *e) override {
        // QScrollArea installs itself as event filter on its widget, so the body's own layout
        // requests pass through here without further wiring.
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }

private:
    // With a limit of 400, a body of 250 gives 250 and nothing scrolls, while a body of 900 gives
    // 400 and the rest scrolls. Without a widget the height is 0.
    int yukseklik() const {
        const int icerik = widget() ? widget()->sizeHint().height() : 0;
        return std::min(icerik, maximumHeight());
    }
};

// Prefix of this panel's keys in the pending-writes store: suggestion 42 is kept under "ai:42".
// akis() builds the key and bekleyenleriAl() takes it apart, so both depend on the same form.
const QString kAnahtarOneki = QStringLiteral("ai:");

// Where a suggestions part's cards stand in the view, in their order, and which of them the user
// looks at: the one under the pointer, else the first one reaching into the view.
struct TkAiKartYerleri {
    // idler and ustler run in parallel: entry i of both belongs to the same card. The tops are in
    // view coordinates, so a card scrolled out above has a negative one.
    QList<qint64> idler;
    QList<int> ustler;
    // Index into both lists, or -1 when no card reaches the pointer or the view; kartKaymasi()
    // then gives no shift.
    qsizetype capa = -1;
};

// Relies on findChildren() returning direct children in the order they were created, which is the
// order in which oneriBolumu() adds the cards to the layout.
TkAiKartYerleri kartYerleri(QWidget *bolum, QWidget *gorunum) {
    TkAiKartYerleri y;
    if (!bolum)
        return y;
    const QPoint imlec = gorunum->mapFromGlobal(QCursor::pos());
    const bool imlecIcerde = gorunum->rect().contains(imlec);
    for (TkAiOneriKarti *k : bolum->findChildren<TkAiOneriKarti *>(Qt::FindDirectChildrenOnly)) {
        if (k->isHidden())
            continue;
        const QRect r(k->mapTo(gorunum, QPoint(0, 0)), k->size());
        // The index is taken before the card is appended, so the current size is this card's
        // position. With cards at 0 to 99 and 108 to 207 and the pointer at 150, the first fails
        // (99 < 150) and the second is chosen. A pointer in the gap between two cards picks the
        // lower one.
        if (y.capa < 0 && (imlecIcerde ? r.bottom() >= imlec.y() : r.bottom() >= 0))
            y.capa = y.idler.size();
        y.idler << k->oneri().id();
        y.ustler << r.top();
    }
    return y;
}

// The scroll that puts the looked-at card back where it stood: the card itself; gone, the next
// one still there takes its place (the gap closes below it); none after it, the nearest one
// before it stays where it was.
std::optional<int> kartKaymasi(const TkAiKartYerleri &eski, QWidget *bolum, QWidget *gorunum) {
    // Without an anchor there is nothing to hold in place, and the caller leaves the scroll alone.
    if (eski.capa < 0)
        return std::nullopt;
    QHash<qint64, int> yeni;
    for (TkAiOneriKarti *k : bolum->findChildren<TkAiOneriKarti *>(Qt::FindDirectChildrenOnly))
        if (!k->isHidden())
            yeni.insert(k->oneri().id(), k->mapTo(gorunum, QPoint(0, 0)).y());
    // The search starts at the anchor itself and compares with the anchor's old top. If the anchor
    // stood at 108 and a card of 108 with its gap came in above, it now stands at 216 and the
    // result is 108. If the anchor is gone and its successor moved up to 108, the result is 0.
    for (qsizetype i = eski.capa; i < eski.idler.size(); ++i)
        if (const auto it = yeni.constFind(eski.idler.at(i)); it != yeni.cend())
            return *it - eski.ustler.at(eski.capa);
    // Here the card found is measured against its own old top, not the anchor's, because it does
    // not take the anchor's place.
    for (qsizetype i = eski.capa - 1; i >= 0; --i)
        if (const auto it = yeni.constFind(eski.idler.at(i)); it != yeni.cend())
            return *it - eski.ustler.at(i);
    return std::nullopt;
}

// A step that gives its own notice, if any (a dismissal's tamam, what an apply's answer opens).
QCoro::Task<> tkOneriBildirimsiz() {
    co_return;
}

// The date is empty unless the user has chosen a day or a stored body carried one. The write flow
// supplies kimlik, so a repeat can go out under the id of the first send.
QCoro::Task<TkAiSonuc> uygulamaGonder(TakvimIstemci istemci, qint64 id, std::optional<QDate> tarih,
                                      QString kimlik) {
    TkAiSonuc s = co_await istemci.aiUygula(id, tarih, kimlik);
    co_return s;
}

// The read-back of an apply whose answer was lost: still active, it was not applied; in the
// history as applied, it was; dismissed since, it was not. Anywhere else nobody can tell.
QCoro::Task<std::optional<TkAiSonuc>> uygulamaGeriOku(TakvimIstemci istemci, qint64 id) {
    // Three outcomes have to stay apart: nullopt means not applied, a result means applied, and an
    // exception means unknown. The active list is read first, because a hit there settles the
    // matter without the second request.
    const QList<TkAiOneri> aktif = co_await istemci.aiOneriler();
    for (const TkAiOneri &o : aktif)
        if (o.id() == id)
            co_return std::nullopt;
    const QList<TkAiOneri> gecmis = co_await istemci.aiGecmis();
    for (const TkAiOneri &o : gecmis)
        if (o.id() == id) {
            if (o.yoksayildi())
                co_return std::nullopt;
            // The real answer was lost, so a minimal one is put together from what the history
            // proves: that the suggestion was applied, but not what it changed.
            co_return TkAiSonuc{.mesaj =
                                    QStringLiteral("Sonucu belirsiz kalan uygulama sunucuda kaydedilmiş."),
                                .veri = Json{{"action", "applied"}}};
        }
    // Returning nullopt here would claim that nothing was applied, and the history does not show
    // that.
    throw std::runtime_error("the suggestion is neither active nor in the history");
}

// A missing or malformed value and an impossible day such as 30 February all give nullopt, which
// makes the apply go out without a date.
std::optional<QDate> govdedekiTarih(const Json &govde) {
    const QDate g = QDate::fromString(tkMetin(azAlan(govde, "yeni_tarih")), QStringLiteral("yyyy-MM-dd"));
    return g.isValid() ? std::optional<QDate>(g) : std::nullopt;
}

// The stock windows are wrapped in coroutines that take their arguments by value, so the texts
// live in the frame for as long as the window is open.
QCoro::Task<bool> varsayilanOnay(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar) {
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    co_return evet;
}

QCoro::Task<> varsayilanHata(QWidget *baglam, QString baslik, QString detay) {
    co_await dpxHata(baglam, std::move(baslik), std::move(detay));
}

// The session is kept as a plain pointer and dereferenced here, so it has to be alive when the
// form is opened. The result tells whether the user saved the event, which decides the notice in
// sonucuIsle().
QCoro::Task<bool> varsayilanForm(QWidget *baglam, Kapsayici *oturum, Json form) {
    EtkinlikFormuAcilisi acilis;
    acilis.onDoldur = std::move(form);
    const bool kaydedildi = co_await etkinlikFormuPenceresi(baglam, *oturum, std::move(acilis));
    co_return kaydedildi;
}

} // namespace

// A suggestion list read whole: an answer overtaken by a newer read, or by the analysis, lands
// nowhere; geldi follows each answer that lands.
class TakvimAiPaneli::Okuma final : public SayfaliListe<int, QList<TkAiOneri>, SayfaliListeModu::tumu> {
public:
    using Okur = QCoro::Task<QList<TkAiOneri>> (TakvimIstemci::*)();
    // The page number is ignored, since the whole list is a single page. The client is asked from
    // the provider at each load, not kept, so the session behind the pointer must outlive this
    // object.
    Okuma(Kapsayici &oturum, Okur okur, std::function<void()> geldi, std::function<void()> olmadi)
        : SayfaliListe([o = &oturum, okur](int) { return oneriListesi(takvimIstemciProvider(*o), okur); }, 0),
          geldi_(std::move(geldi)), olmadi_(std::move(olmadi)) {}

protected:
    void ilkSayfaGeldi() override { geldi_(); }
    // The arguments are dropped on purpose: the owner reads the failure back through
    // yuklemeHatasi().
    void yuklenemedi(std::exception_ptr, bool, bool) override { olmadi_(); }
    qsizetype satirSayisi(const QList<TkAiOneri> &l) const override { return l.size(); }
    QList<qint64> kimlikler(const QList<TkAiOneri> &l) const override {
        QList<qint64> k;
        k.reserve(l.size());
        for (const TkAiOneri &o : l)
            k.append(o.id());
        return k;
    }

private:
    std::function<void()> geldi_, olmadi_;
};

// The order at the end matters: bekleyenleriAl() runs before the first ciz() and yukle(), so that
// restored applies are already known when cards are first drawn and geriYuklenen_ is filled before
// the first list lands. The lambdas keep a pointer to the session, which therefore has to outlive
// the panel.
TakvimAiPaneli::TakvimAiPaneli(Kapsayici &oturum, std::function<void(const QDate &)> gunGit,
                               int yukseklikSiniri, TakvimAiPencereleri pencereler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), gunGit_(std::move(gunGit)), pencereler_(std::move(pencereler)) {
    Kapsayici *o = &oturum;
    okuma_ = std::make_unique<Okuma>(
        oturum, &TakvimIstemci::aiOneriler, [this] { onerilerGeldi(); },
        [this] {
            // Only the failure is stored. A list read earlier stays in oneriler_, so its cards
            // remain on screen under a line that says the refresh failed.
            hata_ = okuma_->yuklemeHatasi();
            ciz();
        });
    // The history is drawn from its list as it stands, its load and failure included.
    gecmisOkuma_ = std::make_unique<Okuma>(
        oturum, &TakvimIstemci::aiGecmis, [] {}, [] {});
    connect(gecmisOkuma_.get(), &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
    // A caller may replace any of these windows. The empty ones are filled here, before anything
    // can use them, and the rest of the class calls them without a check.
    if (!pencereler_.onay)
        pencereler_.onay = [](QWidget *b, QString baslik, QString onay, DpxOnayAyari ayar) {
            return varsayilanOnay(b, std::move(baslik), std::move(onay), std::move(ayar));
        };
    if (!pencereler_.hata)
        pencereler_.hata = [](QWidget *b, QString baslik, QString detay) {
            return varsayilanHata(b, std::move(baslik), std::move(detay));
        };
    if (!pencereler_.bildirim)
        pencereler_.bildirim = [](QWidget *b, QString baslik, QString alt, bool hata) {
            dpxBildirim(b, baslik, {.alt = alt, .hata = hata});
        };
    if (!pencereler_.yeniTarih)
        pencereler_.yeniTarih = [](QWidget *b, QString ad, QString mevcut, QDate enErken) {
            return tkAiYeniTarihPenceresi(b, std::move(ad), std::move(mevcut), enErken);
        };
    if (!pencereler_.cakismalar)
        pencereler_.cakismalar = [o](QWidget *b, QList<TkEtkinlik> l) {
            return tkAiCakismaPenceresi(b, *o, std::move(l));
        };
    if (!pencereler_.etkinlikFormu)
        pencereler_.etkinlikFormu = [o](QWidget *b, Json form) {
            return varsayilanForm(b, o, std::move(form));
        };
    // The current day is replaceable too; it sets the earliest day that yeniTarihSor() accepts.
    if (!pencereler_.bugun)
        pencereler_.bugun = [] {
            return QDate::currentDate();
        };

    setObjectName(QStringLiteral("takvimAiPaneli"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#takvimAiPaneli { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    auto *dikey = dpxDikeyDuzen(this, 10, {14, 14, 14, 14});
    auto *bas = new QHBoxLayout;
    bas->setSpacing(10);
    auto *kare = new QWidget(this);
    kare->setAttribute(Qt::WA_StyledBackground);
    kare->setFixedSize(32, 32);
    kare->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                            .arg(Tema::stilRengi(Tema::saydam(P::mor600, 0x1A))));
    auto *kh = dpxYatayDuzen(kare);
    kh->addWidget(new IkonEtiketi(Ikon{0xE2CA}, 14, QColor::fromRgba(P::mor600), kare), 0, Qt::AlignCenter);
    bas->addWidget(kare);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(0);
    yazilar->addWidget(tkAiEtiket(QStringLiteral("AI Takvim Asistanı"), 14, QFont::Bold, P::gri900, this));
    auto *alt = tkAiEtiket(QStringLiteral("Çakışma, yoğunluk ve gecikme önerileri"), 12, QFont::Normal,
                           P::gri500, this);
    alt->setWordWrap(true);
    yazilar->addWidget(alt);
    bas->addLayout(yazilar, 1);
    auto *analiz = new DpxDugme({.etiket = QStringLiteral("Analiz et"),
                                 .simge = Ikon{0xf002},
                                 .ipucu = QStringLiteral("Takvimi tara ve öneri üret"),
                                 .ic = {10, 6, 10, 6}},
                                this);
    analiz->setObjectName(QStringLiteral("aiAnalizEt"));
    // The button is created without an action: ciz() sets it, along with the label and visibility,
    // on each draw.
    analizDugmesi_ = analiz;
    bas->addWidget(analiz, 0, Qt::AlignTop);
    dikey->addLayout(bas);

    kaydirma_ = new GovdeKaydirma(this);
    kaydirma_->setObjectName(QStringLiteral("aiGovde"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This is the limit that GovdeKaydirma::yukseklik() reads back through maximumHeight().
    kaydirma_->setMaximumHeight(yukseklikSiniri);
    // White under the cards whatever the window's ground is.
    QPalette beyaz = kaydirma_->viewport()->palette();
    beyaz.setColor(QPalette::Window, QColor::fromRgba(P::beyaz));
    kaydirma_->viewport()->setPalette(beyaz);
    kaydirma_->viewport()->setAutoFillBackground(true);
    auto *icerik = new QWidget;
    govde_ = dpxDikeyDuzen(icerik, 10);
    // The stretch stays the last item: ciz() inserts the suggestions at 0 and the history at 1,
    // above it. It takes up spare height, so the parts are not pulled apart.
    govde_->addStretch(1);
    kaydirma_->setWidget(icerik);
    dikey->addWidget(kaydirma_);

    // takvimiTazele() raises this same counter after starting its own load. The flag keeps that
    // signal from starting a second one, which works because the slot runs inside the raise.
    connect(&takvimYenileProvider(oturum_), &TazelemeSayaci::degisti, this, [this](int) {
        if (!kendiTazelemesi_)
            yukle();
    });
    // A change of rights needs no new read. Both signatures contain duzenleyebilir(), so a redraw
    // is enough to bring the buttons in or take them away.
    connect(&takvimYetkiProvider(oturum_), &TkYetkiNotifier::degisti, this,
            [this](const TkYetki &) { ciz(); });
    bekleyenleriAl();
    ciz();
    yukle();
}

TakvimAiPaneli::~TakvimAiPaneli() {
    // An open apply keeps its pending record for the next visit.
    for (Akis *a : std::as_const(akislar_))
        a->kapat();
}

bool TakvimAiPaneli::duzenleyebilir() const {
    return takvimYetkiProvider(oturum_).deger().edit;
}

// An id without a flow gives a null pointer and counts as settled.
bool TakvimAiPaneli::belirsiz(qint64 id) const {
    const Akis *a = akislar_.value(id);
    return a && a->asama() == YazmaAsamasi::belirsiz;
}

// Empty as long as the suggestion has no flow, or its flow has no operation id.
QString TakvimAiPaneli::islemKimligi(qint64 id) const {
    const Akis *a = akislar_.value(id);
    return a && a->islemId() ? *a->islemId() : QString();
}

// Keeps the order of the list but drops rows without a positive id and repeats of an id already
// taken: 5, 0, 7, 5 is shown as 5, 7.
QList<TkAiOneri> TakvimAiPaneli::gosterilenler() const {
    QList<TkAiOneri> l;
    QSet<qint64> olanlar;
    if (oneriler_)
        for (const TkAiOneri &o : *oneriler_)
            if (o.id() > 0 && !olanlar.contains(o.id())) {
                l << o;
                olanlar.insert(o.id());
            }
    // An apply without a known outcome keeps its card, so the user can send it again under its id
    // even after the list dropped the suggestion; the card stays where it stood, before the cards
    // that followed it then.
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (it.value()->asama() == YazmaAsamasi::belirsiz && !olanlar.contains(it.key())) {
            // gonder() stored the whole suggestion with the write under this key. Without it there
            // is nothing to draw a card from, so the id is passed over.
            const Json &oneri = azAlan(it.value()->ek(), "oneri");
            if (!oneri.is_object())
                continue;
            // Placement is worked out from the order drawn last. If 5, 7, 9 was drawn and the new
            // list is 5, 9 while 7 is still open, the search starts after 7, finds 9 at position 1
            // and puts 7 back between them. An id that was never drawn gives indexOf() -1, so i
            // starts at 0, the loop is skipped and the card goes to the end.
            qsizetype yer = l.size();
            for (qsizetype i = cizilenSira_.indexOf(it.key()) + 1; i > 0 && i < cizilenSira_.size(); ++i) {
                const qint64 sonraki = cizilenSira_.at(i);
                if (const auto bulunan = std::find_if(
                        l.cbegin(), l.cend(), [sonraki](const TkAiOneri &o) { return o.id() == sonraki; });
                    bulunan != l.cend()) {
                    yer = bulunan - l.cbegin();
                    break;
                }
            }
            l.insert(yer, TkAiOneri(oneri));
        }
    return l;
}

// Returns the one flow of this suggestion, creating it on first use. Reusing it is what lets a
// second press continue an open apply instead of starting an unrelated write.
TakvimAiPaneli::Akis *TakvimAiPaneli::akis(qint64 id) {
    if (Akis *a = akislar_.value(id))
        return a;
    TakvimIstemci istemci = takvimIstemciProvider(oturum_);
    // The operation id passed in is not needed: the read-back looks for the suggestion itself in
    // the two lists.
    Akis::Sonuclandirma geriOku = [istemci, id](QString) {
        return uygulamaGeriOku(istemci, id);
    };
    auto *a = new Akis({}, std::move(geriOku), {.otomatikTekrar = 0}, this);
    // A separate flag is needed because the store may be null. Testing dosya_ alone would ask for
    // it again with each new flow.
    if (!dosyaAlindi_) {
        dosya_ = oturumunBekleyenYazmalari(oturum_, QStringLiteral("takvim"));
        dosyaAlindi_ = true;
    }
    a->bekleyenDosyasiAyarla(dosya_, kAnahtarOneki + QString::number(id));
    connect(a, &YazmaAkisiTemeli::degisti, this, &TakvimAiPaneli::ciz);
    akislar_.insert(id, a);
    return a;
}

// Brings back applies that an earlier panel left open. It creates flows and fills geriYuklenen_
// but sends nothing; the read-back waits until the suggestion list has landed.
void TakvimAiPaneli::bekleyenleriAl() {
    dosya_ = oturumunBekleyenYazmalari(oturum_, QStringLiteral("takvim"));
    dosyaAlindi_ = true;
    const std::shared_ptr<BekleyenYazmalar> dosya = dosya_;
    if (!dosya)
        return;
    TakvimIstemci istemci = takvimIstemciProvider(oturum_);
    for (const auto &[anahtar, kayit] : dosya->hepsi()) {
        // The store may hold records under other keys, and those are not touched here.
        if (!anahtar.startsWith(kAnahtarOneki))
            continue;
        // toLongLong() gives 0 for text that is not a number, so a damaged key falls out in the
        // next test together with zero and negative ids.
        const qint64 id = anahtar.mid(kAnahtarOneki.size()).toLongLong();
        if (id <= 0)
            continue;
        Akis *a = akis(id);
        // The send function of the earlier panel is gone, so a new one is made from the stored
        // body. The date comes from that body as well, which makes a repeat carry the same content
        // as the first send.
        const bool alindi = a->bekleyeniGeriYukle([istemci, id](const Json &govde) {
            const std::optional<QDate> tarih = govdedekiTarih(govde);
            return Akis::Gonderim([istemci, id, tarih](QString kimlik) {
                return uygulamaGonder(istemci, id, tarih, std::move(kimlik));
            });
        });
        // Only a record the flow accepted is marked for read-back.
        if (alindi)
            geriYuklenen_.insert(id);
    }
}

QCoro::Task<> TakvimAiPaneli::bekleyenleriSonuclandir() {
    // A write left open by an earlier visit is read back once the list is known: found stored, it
    // is settled without asking; otherwise its card stays marked and a press sends it again.
    const QList<qint64> idler(geriYuklenen_.cbegin(), geriYuklenen_.cend());
    // The ids are copied and the set emptied before the first wait. A list landing in the meantime
    // finds it empty and does not start a second round over the same ids.
    geriYuklenen_.clear();
    QPointer<TakvimAiPaneli> ben(this);
    bool kaydedilen = false;
    for (qint64 id : idler) {
        // Looked up anew in each turn and held weakly, since the flow may go away while the
        // question is on its way.
        QPointer<Akis> a(akislar_.value(id));
        if (!a)
            continue;
        const YazmaSorgusu bulunan = co_await a->durumuSor();
        if (!ben)
            co_return;
        // Only a write found stored is closed. With other answers the flow keeps its state, and
        // the card keeps its mark.
        if (bulunan == YazmaSorgusu::tamamlandi) {
            a->sifirla();
            kaydedilen = true;
        }
    }
    // However many applies were found, there is one notice and one refresh after the loop; with
    // none found the user sees nothing.
    if (!kaydedilen)
        co_return;
    pencereler_.bildirim(this, QStringLiteral("Önceki öneri uygulanmış"),
                         QStringLiteral("Sonucu belirsiz kalan uygulama sunucuda bulundu."), false);
    gecmisiEskit();
    takvimiTazele();
}

void TakvimAiPaneli::yukle() {
    okuma_->yukle(true);
}

// The list is drawn before the read-back starts, so the marked cards are visible while the server
// is asked. After the first round geriYuklenen_ is empty, and later loads skip this step.
void TakvimAiPaneli::onerilerGeldi() {
    oneriler_ = okuma_->sonSayfa();
    hata_ = nullptr;
    ciz();
    if (!geriYuklenen_.isEmpty()) {
        // A QCoro task starts running at once and carries on after its Task object is destroyed,
        // so nobody has to hold it.
        QCoro::Task<> t = bekleyenleriSonuclandir();
        Q_UNUSED(t)
    }
}

// Used when there is no list to fall back on. Clearing both list and failure brings the loading
// face back, whereas the small retry above the cards calls yukle() directly and leaves them in
// place.
void TakvimAiPaneli::tekrarDene() {
    oneriler_.reset();
    hata_ = nullptr;
    ciz();
    yukle();
}

void TakvimAiPaneli::analizEt() {
    analizIs();
}

// One analysis at a time, and only with the right to edit. The flag is raised before the first
// wait, so a second press meanwhile ends at the guard.
QCoro::Task<> TakvimAiPaneli::analizIs() {
    if (analizEdiliyor_ || !duzenleyebilir())
        co_return;
    analizEdiliyor_ = true;
    // A suggestions load still on its way lands nowhere.
    okuma_->bosalt(0);
    ciz();
    QPointer<TakvimAiPaneli> ben(this);
    QCoro::Task<ListeOkumasi> okuma = listeOku(takvimIstemciProvider(oturum_), &TakvimIstemci::aiUret);
    const ListeOkumasi r = co_await std::move(okuma);
    if (!ben)
        co_return;
    // Lowered before the branches, so that the redraw on success and the one on failure both show
    // the button ready again.
    analizEdiliyor_ = false;
    if (const std::optional<QList<TkAiOneri>> &liste = r.liste) {
        oneriler_ = liste;
        hata_ = nullptr;
        // From now on an empty list is shown as a calendar without problems instead of an
        // invitation to analyse.
        analizEdildi_ = true;
        ciz();
        gecmisiEskit();
        // Rows without a positive id get no card, so they are not counted in the notice either.
        const qsizetype adet =
            std::count_if(liste->cbegin(), liste->cend(), [](const TkAiOneri &o) { return o.id() > 0; });
        pencereler_.bildirim(this, QStringLiteral("Analiz tamamlandı"),
                             adet == 0 ? QStringLiteral("Takviminizde sorun bulunmadı.")
                                       : QString::number(adet) + QStringLiteral(" öneri bulundu."),
                             false);
        co_return;
    }
    const TkHata e = TkHata::den(r.hata);
    // The server may have finished the analysis after the answer was lost.
    if (e.belirsiz() || e.kind() == ApiErrorKind::timeout)
        yukle();
    ciz();
    const QString baslik = QStringLiteral("Analiz yapılamadı");
    co_await pencereler_.hata(this, baslik, e.message());
}

void TakvimAiPaneli::uygula(const TkAiOneri &oneri) {
    uygulaIs(oneri);
}

// The settings shared by applying, dismissing and undoing: the busy mark, the error window and a
// notice step that does nothing. The callbacks hold the panel weakly because they can run after a
// wait. The error window's function is copied out, so calling it does not read a member of the
// panel.
SatirEylemiAyari TakvimAiPaneli::oneriAyari(qint64 id, QString hataBasligi) {
    const QPointer<TakvimAiPaneli> ben(this);
    return {.anahtar = QString::number(id),
            .isaret =
                [ben, id](bool mesgul) {
                    if (!ben)
                        return;
                    if (mesgul)
                        ben->isleniyor_.insert(id);
                    else
                        ben->isleniyor_.remove(id);
                    ben->ciz();
                },
            .hataBasligi = std::move(hataBasligi),
            .bildir = [](QWidget *, QString, SatirYaniti) { return tkOneriBildirimsiz(); },
            .hataGoster =
                [ben, hata = pencereler_.hata](QString b, QString metin) {
                    return hata(ben, b, metin);
                }};
}

// The send and the reload are separate callbacks, so gonder() leaves its findings here and tazele
// reads them; both hold it through a shared pointer.
struct TakvimAiPaneli::UygulamaSonu {
    // The outcome is open: what may have changed is read again.
    bool belirsiz = false;
    // The suggestion is gone or changed (or an earlier open apply could not be settled): the
    // suggestions are read again.
    bool yenidenOku = false;
};

// The suggestion is taken by value, since the card that handed it over may be rebuilt and deleted
// while this waits. An id that is already busy is turned away, which keeps a double click from
// sending twice.
QCoro::Task<> TakvimAiPaneli::uygulaIs(TkAiOneri oneri) {
    const qint64 id = oneri.id();
    if (id <= 0 || isleniyor_.contains(id) || !duzenleyebilir())
        co_return;
    const QPointer<TakvimAiPaneli> ben(this);
    const auto son = std::make_shared<UygulamaSonu>();
    SatirEylemiAyari ayar = oneriAyari(id, QStringLiteral("Öneri uygulanamadı"));
    ayar.gonder = [ben, oneri, son] {
        return ben->uygulamaAdimlari(oneri, son);
    };
    ayar.belirsizBasligi = QStringLiteral("İşlem durumu belirsiz");
    ayar.tazele = [ben, son] {
        if (!ben)
            return;
        // The card stays marked, so that a press sends the same write under the same id.
        if (son->belirsiz)
            ben->takvimiTazele();
        else if (son->yenidenOku)
            ben->yukle();
    };
    // What the answer opens gives its own notice.
    ayar.ardindan = [ben](SatirYaniti y) {
        // An answer of another type gives a null pointer here; an empty result is then handled in
        // its place.
        const TkAiSonuc *s = satirCevabi<TkAiSonuc>(y);
        return ben->sonucuIsle(s ? *s : TkAiSonuc{});
    };
    // An apply whose outcome is open goes again with what it sent: a moved task with the date
    // chosen then, so nothing is asked.
    if (!oneri.tarihSecimiGerekir() && !belirsiz(id))
        ayar.sor = [ben, oneri] {
            return ben->uygulamaSor(oneri);
        };
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

QCoro::Task<bool> TakvimAiPaneli::uygulamaSor(TkAiOneri oneri) {
    const qint64 id = oneri.id();
    const QPointer<TakvimAiPaneli> ben(this);
    isleniyor_.insert(id); // one question per suggestion
    ciz();
    DpxOnayAyari ayar{.metin = tkAiGorunenBaslik(oneri), .maddeler = tkAiOnayMaddeleri(oneri)};
    const QString baslik = QStringLiteral("Öneri uygulansın mı?");
    const QString onayEtiketi = QStringLiteral("Uygula");
    const bool evet = co_await pencereler_.onay(this, baslik, onayEtiketi, std::move(ayar));
    // With the panel gone the answer counts as no.
    if (!ben)
        co_return false;
    // The mark set for the question is given back whatever the answer was; otherwise a refusal
    // would leave the card busy for good.
    isleniyor_.remove(id);
    ciz();
    co_return evet;
}

// Up to two writes make one apply. The first goes out without a date unless it repeats an open
// one. If the answer asks for a date, the user chooses it and a second write carries it. A
// failure, an open outcome or a final answer of the first write is returned as it is.
QCoro::Task<SatirYaniti> TakvimAiPaneli::uygulamaAdimlari(TkAiOneri oneri,
                                                          std::shared_ptr<UygulamaSonu> son) {
    const qint64 id = oneri.id();
    const QPointer<TakvimAiPaneli> ben(this);
    std::optional<QDate> tarih;
    // An apply with an open outcome must repeat what it sent before, so its date is read from the
    // stored body and not asked again.
    if (Akis *a = akislar_.value(id); a && a->asama() == YazmaAsamasi::belirsiz && a->govde())
        tarih = govdedekiTarih(*a->govde());
    QCoro::Task<SatirYaniti> ilkYazim = gonder(oneri, tarih, son);
    SatirYaniti y = co_await std::move(ilkYazim);
    const TkAiSonuc *ilk = satirCevabi<TkAiSonuc>(y);
    if (!ben || !ilk || !ilk->tarihSec())
        co_return y;
    // The server asks for the new date first: the card is free while it is chosen, and the
    // chosen day is a second write of its own.
    const std::optional<TkEtkinlik> etkinlik = ilk->etkinlik();
    isleniyor_.remove(id);
    ciz();
    const std::optional<QDate> gun = co_await yeniTarihSor(oneri, etkinlik);
    // Closing the date window ends as given up, not as a failure.
    if (!ben || !gun)
        co_return SatirYaniti{.sonuc = SatirSonucu::vazgecildi};
    // The mark was taken off for the choice of the date, so it is set again before the second
    // write.
    isleniyor_.insert(id);
    ciz();
    QCoro::Task<SatirYaniti> ikinciYazim = gonder(oneri, gun, son);
    SatirYaniti ikinci = co_await std::move(ikinciYazim);
    co_return ikinci;
}

// Sends one apply through its flow and translates the flow's end state into a row answer. Stored,
// open and refused each leave the flow differently: the first and the last reset it, while an open
// one keeps its id and body for the next press.
QCoro::Task<SatirYaniti> TakvimAiPaneli::gonder(TkAiOneri oneri, std::optional<QDate> tarih,
                                                std::shared_ptr<UygulamaSonu> son) {
    const qint64 id = oneri.id();
    QPointer<TakvimAiPaneli> ben(this);
    QPointer<Akis> a(akis(id));
    TakvimIstemci istemci = takvimIstemciProvider(oturum_);
    Json govde = TakvimIstemci::aiUygulaGovdesi(id, tarih);
    // Kept with the write so that gosterilenler() can still draw the card after the server's list
    // has dropped the suggestion.
    Json ek{{"oneri", oneri.json()}};
    Akis::Gonderim gonderim = [istemci, id, tarih](QString kimlik) {
        return uygulamaGonder(istemci, id, tarih, std::move(kimlik));
    };
    std::optional<TkAiSonuc> sonuc;
    SatirYaniti y;
    try {
        // An empty result means the flow ended without a usable answer; the reason is then read
        // from its stage and its failure below.
        std::optional<TkAiSonuc> s = co_await a->yaz(std::move(govde), std::move(gonderim), std::move(ek));
        sonuc = std::move(s);
    } catch (const std::exception &h) {
        // The flow's own refusal: an earlier open apply of the suggestion could not be settled.
        y.hata = QString::fromUtf8(h.what());
        son->yenidenOku = true;
        co_return y;
    }
    // Both are checked, because the flow can vanish separately from this coroutine's own copies.
    if (!ben || !a)
        co_return y;
    if (sonuc) {
        // Reset at once, so that the finished write is not taken for an open one at the next
        // press.
        a->sifirla();
        y.sonuc = SatirSonucu::kaydedildi;
        y.cevap = std::move(*sonuc);
        co_return y;
    }
    const std::optional<TkHata> &h = a->hata();
    y.hata = h ? h->message() : ModulHatasi::kBeklenmeyen;
    if (a->asama() == YazmaAsamasi::belirsiz) {
        y.sonuc = SatirSonucu::belirsiz;
        // Returns before the reset further down. Resetting here would lose the id under which the
        // apply has to be repeated.
        son->belirsiz = true;
        co_return y;
    }
    // Without a status code kod is 0 and no reload is asked for. 404 and 409 say that the list on
    // screen is out of date; another refusal, such as 422, leaves it as it is.
    const int kod = h && h->kod() ? *h->kod() : 0;
    son->yenidenOku = kod == 404 || kod == 409;
    a->sifirla();
    co_return y;
}

// Gives the chosen day, or nullopt when the window is closed, the panel is gone or the day is too
// early.
QCoro::Task<std::optional<QDate>> TakvimAiPaneli::yeniTarihSor(TkAiOneri oneri,
                                                               std::optional<TkEtkinlik> etkinlik) {
    // The earliest day is the later of today and the event's start. If today is the 10th, a start
    // on the 14th gives the 14th and a start on the 3rd leaves the 10th.
    QDate enErken = pencereler_.bugun();
    if (etkinlik)
        if (const std::optional<QDateTime> bas = etkinlik->baslangicGunu(); bas && bas->date() > enErken)
            enErken = bas->date();
    // The name falls back in three steps: the event's title, the title in the suggestion's
    // payload, then the suggestion's own heading. Titles of blanks only count as empty because of
    // the trim.
    QString ad = etkinlik ? etkinlik->baslik().trimmed() : QString();
    if (ad.isEmpty())
        ad = tkMetin(azAlan(oneri.yuk(), "title")).trimmed();
    if (ad.isEmpty())
        ad = oneri.baslik();
    QString mevcut;
    if (etkinlik) {
        const QString son = tkMetin(azAlan(etkinlik->json(), "end_date")).trimmed();
        // The end may carry a time after the day. The first ten characters are the yyyy-MM-dd
        // part, and if they are not a real day the window opens without a current date.
        if (QDate::fromString(son.left(10), QStringLiteral("yyyy-MM-dd")).isValid())
            mevcut = son.left(10);
    }
    QPointer<TakvimAiPaneli> ben(this);
    const std::optional<QDate> gun = co_await pencereler_.yeniTarih(this, ad, mevcut, enErken);
    // The limit is tested again on the answer, so it also holds when a caller supplied its own
    // date window.
    if (!ben || !gun || *gun < enErken)
        co_return std::nullopt;
    co_return gun;
}

// Follows up a stored apply. The history is refreshed first, as an apply belongs there in each
// case. Then the first matching branch wins: open a prefilled form, show conflicts, report a
// calendar change, or just show a message.
QCoro::Task<> TakvimAiPaneli::sonucuIsle(TkAiSonuc sonuc) {
    gecmisiEskit();
    QPointer<TakvimAiPaneli> ben(this);
    if (sonuc.formAc()) {
        yukle();
        // The apply needed the right to edit; creating an event is a separate right, so it is
        // checked here before the form opens.
        if (!takvimYetkiProvider(oturum_).deger().create) {
            const QString baslik = QStringLiteral("Form açılamadı");
            const QString detay = QStringLiteral("Etkinlik oluşturma yetkiniz yok.");
            co_await pencereler_.hata(this, baslik, detay);
            co_return;
        }
        const bool kaydedildi = co_await pencereler_.etkinlikFormu(this, sonuc.form());
        // A form closed without saving ends quietly, as nothing was created.
        if (ben && kaydedildi)
            pencereler_.bildirim(this, QStringLiteral("Etkinlik oluşturuldu"),
                                 QStringLiteral("AI önerisi takviminize eklendi."), false);
        co_return;
    }
    if (sonuc.cakismalariGoster()) {
        yukle();
        co_await pencereler_.cakismalar(this, sonuc.cakisanlar());
        co_return;
    }
    if (sonuc.takvimDegisti()) {
        // This reloads the suggestions as well, which is why the branch has no yukle() of its own,
        // unlike the others.
        takvimiTazele();
        const QString eylem = sonuc.eylem();
        if (eylem == u"reminder_added") {
            pencereler_.bildirim(this, QStringLiteral("Hatırlatıcı eklendi"),
                                 QStringLiteral("Ödeme için panel hatırlatıcısı oluşturuldu."), false);
        } else if (eylem == u"event_created") {
            const QString t = sonuc.tarih();
            pencereler_.bildirim(this, QStringLiteral("Odak zamanı eklendi"),
                                 t.isEmpty() ? QStringLiteral("Etkinlik takviminize eklendi.")
                                             : tkTarih(t) + QStringLiteral(" tarihine eklendi."),
                                 false);
        } else {
            // Any other action that changed the calendar is reported as a moved end date, with the
            // new day if the answer carries one.
            const QString t = sonuc.bitisTarihi();
            pencereler_.bildirim(this, QStringLiteral("Tarih güncellendi"),
                                 t.isEmpty() ? QStringLiteral("Görevin bitiş tarihi güncellendi.")
                                             : QStringLiteral("Yeni bitiş: ") + tkTarih(t),
                                 false);
        }
        co_return;
    }
    yukle();
    pencereler_.bildirim(this, sonuc.mesaj.isEmpty() ? QStringLiteral("Öneri uygulandı") : sonuc.mesaj, {},
                         false);
}

void TakvimAiPaneli::yoksay(const TkAiOneri &oneri) {
    yoksayIs(oneri);
}

namespace {

// What a dismissal's or an undo's send left for the reload: its failure, if any.
struct TkOneriIsiSonu {
    // Both fields stay unset until the send has ended; then either tamam is true or hata holds the
    // failure.
    bool tamam = false;
    std::optional<TkHata> hata;
};

// The client and the request are parameters by value, so the reference handed to istek points into
// this coroutine's frame and stays valid during the wait. Failures do not leave this function;
// they become part of the row answer.
QCoro::Task<SatirYaniti> tkOneriGonder(TakvimIstemci istemci,
                                       std::function<QCoro::Task<TkKayit>(TakvimIstemci &)> istek,
                                       std::shared_ptr<TkOneriIsiSonu> son) {
    SatirYaniti y;
    try {
        QCoro::Task<TkKayit> gorev = istek(istemci);
        co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
        son->tamam = true;
    } catch (...) {
        const TkHata e = TkHata::den(std::current_exception());
        // An error that leaves the outcome unknown must not be reported as a refusal, since the
        // server may have carried the request out.
        y.sonuc = e.belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = e.message();
        // The row answer carries only the message; the reload in oneriIsi() also needs the code.
        son->hata = e;
    }
    co_return y;
}

} // namespace

// The common path of dismissing and undoing. On success tamam runs. On a 404 or an unknown outcome
// yeniden reads the list the row came from: the suggestions for a dismissal, the history for an
// undo. Other failures change nothing on screen but the busy mark.
QCoro::Task<> TakvimAiPaneli::oneriIsi(qint64 id, std::function<QCoro::Task<TkKayit>(TakvimIstemci &)> istek,
                                       std::function<void()> tamam, QString baslik,
                                       void (TakvimAiPaneli::*yeniden)()) {
    if (id <= 0 || isleniyor_.contains(id) || !duzenleyebilir())
        co_return;
    const QPointer<TakvimAiPaneli> ben(this);
    const auto son = std::make_shared<TkOneriIsiSonu>();
    SatirEylemiAyari ayar = oneriAyari(id, std::move(baslik));
    ayar.gonder = [istemci = takvimIstemciProvider(oturum_), istek = std::move(istek), son] {
        return tkOneriGonder(istemci, istek, son);
    };
    ayar.tazele = [ben, son, tamam = std::move(tamam), yeniden] {
        if (!ben)
            return;
        if (son->tamam)
            tamam();
        else if (son->hata && (son->hata->kod() == 404 || son->hata->belirsiz()))
            (ben.data()->*yeniden)();
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

QCoro::Task<> TakvimAiPaneli::yoksayIs(TkAiOneri oneri) {
    const qint64 id = oneri.id();
    // Holds a plain this, which is sound because oneriIsi() calls it only after testing that the
    // panel still exists. The row is removed locally, so the card goes without waiting for a new
    // read.
    const auto tamam = [this, id] {
        if (oneriler_)
            oneriler_->removeIf([id](const TkAiOneri &o) { return o.id() == id; });
        ciz();
        gecmisiEskit();
        // When the last card with a positive id is gone, the list is read again in case the server
        // has more to show.
        const bool kalmadi = !oneriler_ || std::none_of(oneriler_->cbegin(), oneriler_->cend(),
                                                        [](const TkAiOneri &o) { return o.id() > 0; });
        if (kalmadi)
            yukle();
    };
    // Not a coroutine itself: it passes on the task of oneriIsi(), so its locals have to be moved
    // or copied into the callbacks.
    return oneriIsi(
        id, [id](TakvimIstemci &c) { return c.aiYoksay(id); }, tamam, QStringLiteral("Öneri yoksayılamadı"),
        &TakvimAiPaneli::yukle);
}

void TakvimAiPaneli::geriAl(const TkAiOneri &oneri) {
    geriAlIs(oneri);
}

QCoro::Task<> TakvimAiPaneli::geriAlIs(TkAiOneri oneri) {
    const qint64 id = oneri.id();
    const auto tamam = [this] {
        // The last analysis no longer describes the list once a suggestion comes back, so an empty
        // list must not be shown as a calendar without problems.
        analizEdildi_ = false;
        ciz();
        yukle();
        gecmisYukle();
        pencereler_.bildirim(this, QStringLiteral("Öneri geri alındı"),
                             QStringLiteral("Öneri aktif listeye taşındı."), false);
    };
    return oneriIsi(
        id, [id](TakvimIstemci &c) { return c.aiGeriAl(id); }, tamam, QStringLiteral("Öneri geri alınamadı"),
        &TakvimAiPaneli::gecmisYukle);
}

void TakvimAiPaneli::gecmisDegistir() {
    gecmisAcik_ = !gecmisAcik_;
    ciz();
    // The history is read when it is first opened, not with the panel. Opening it again reads only
    // if there is no list, for example after a failed load, and never starts a second load beside
    // a running one.
    if (gecmisAcik_ && !gecmis() && !gecmisOkuma_->yukleniyor())
        gecmisYukle();
}

// An empty optional means not read; a list with no rows means read and found empty.
// gecmisDegistir() and gecmisBolumu() depend on that difference.
const std::optional<QList<TkAiOneri>> &TakvimAiPaneli::gecmis() const {
    return gecmisOkuma_->sonSayfa();
}

void TakvimAiPaneli::gecmisYukle() {
    // The history shown stays while it is read again.
    gecmisOkuma_->yukle(true);
}

// Marks the history as out of date after a change. Open, it is read again at once; closed, it is
// only emptied, which saves a request until the user looks.
void TakvimAiPaneli::gecmisiEskit() {
    if (gecmisAcik_) {
        gecmisYukle();
        return;
    }
    // A load still on its way would bring the old history back. Closed, it is drawn anew when
    // next opened.
    const QSignalBlocker sus(gecmisOkuma_.get());
    gecmisOkuma_->bosalt(0);
}

void TakvimAiPaneli::takvimiTazele() {
    yukle();
    // Set only after the panel's own load has started and only for the length of the raise.
    kendiTazelemesi_ = true;
    // A listener that throws must not skip the line that lowers the flag; left up, it would make
    // the panel ignore each later refresh from elsewhere.
    try {
        takvimYenileProvider(oturum_).artir();
    } catch (...) {
    }
    kendiTazelemesi_ = false;
}

// Can be called at any time and often: the button is updated in place, and an unchanged signature
// leaves a part's widgets untouched.
void TakvimAiPaneli::ciz() {
    if (auto *d = qobject_cast<DpxDugme *>(analizDugmesi_)) {
        d->setVisible(duzenleyebilir());
        d->setEtiket(analizEdiliyor_ ? QStringLiteral("Analiz ediliyor…") : QStringLiteral("Analiz et"));
        // During the analysis the button has no action, so a press on it does nothing.
        d->setEylem(analizEdiliyor_ ? std::function<void()>()
                                    : std::function<void()>([this] { analizEt(); }));
        auto *soluk = qobject_cast<QGraphicsOpacityEffect *>(d->graphicsEffect());
        // The existing effect is looked up first, so repeated draws in the same state neither
        // stack nor recreate it. Setting a null effect deletes the old one.
        if (analizEdiliyor_ && !soluk) {
            soluk = new QGraphicsOpacityEffect(d);
            soluk->setOpacity(0.6);
            d->setGraphicsEffect(soluk);
        } else if (!analizEdiliyor_ && soluk) {
            d->setGraphicsEffect(nullptr);
        }
    }
    // A part is made again only when what it shows changed (a busy card leaves the history as it
    // is); the old one goes at the next turn, since the click that led here may still run inside
    // one of its cards. The scroll position stays.
    const int konum = kaydirma_->verticalScrollBar()->value();
    QWidget *kap = govde_->parentWidget();
    // Takes the member by reference and puts the new part in it. The old one is hidden at once
    // because deleteLater() leaves it alive for a while, and without a layout it would lie over
    // the new part.
    const auto degistir = [&](QPointer<QWidget> &eski, QWidget *yeni, int sira) {
        if (eski) {
            govde_->removeWidget(eski);
            eski->hide();
            eski->deleteLater();
        }
        eski = yeni;
        govde_->insertWidget(sira, yeni);
    };
    // The card the user looks at keeps its place in the view, whatever came or went above it.
    QWidget *gorunum = kaydirma_->viewport();
    std::optional<TkAiKartYerleri> kartlar;
    // The missing part is tested as well, which makes the first draw build it whatever the
    // signature says.
    if (const QString imza = oneriImzasi(); imza != oneriImzasi_ || !oneriBolumu_) {
        oneriImzasi_ = imza;
        // Measured before the swap, while the old cards still stand in their places; in a panel
        // that is not visible there is no place to hold.
        if (oneriBolumu_ && kaydirma_->isVisible())
            kartlar = kartYerleri(oneriBolumu_, gorunum);
        degistir(oneriBolumu_, oneriBolumu(kap), 0);
    }
    if (const QString imza = gecmisImzasi(); imza != gecmisImzasi_ || !gecmisBolumu_) {
        gecmisImzasi_ = imza;
        degistir(gecmisBolumu_, gecmisBolumu(kap), 1);
    }
    kaydirma_->updateGeometry();
    QScrollBar *cubuk = kaydirma_->verticalScrollBar();
    cubuk->setValue(konum);
    if (kartlar && kartlar->capa >= 0) {
        // The new part laid out now, before anything is painted: a part added to a shown layout
        // would only be shown, and the body's height and scroll range follow, at a later turn.
        oneriBolumu_->show();
        gecmisBolumu_->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Set a second time because QScrollBar clamps to its range: the first call may have met a
        // range that was still too short.
        cubuk->setValue(konum);
        // With the bar at 200 and the anchor card pushed down by 108, the bar goes to 308 and the
        // card appears not to have moved.
        if (const std::optional<int> kayma = kartKaymasi(*kartlar, oneriBolumu_, gorunum))
            cubuk->setValue(konum + *kayma);
    }
    Q_EMIT cizildi();
}

// What each part shows, as one text: the part is made again when it differs.
QString TakvimAiPaneli::oneriImzasi() const {
    // Whatever oneriBolumu() shows has to be part of this text; a state left out would change
    // without the cards being made again. The separator is a control character, which JSON text
    // escapes, so neighbouring entries do not run together.
    QStringList p{QString::number(analizEdiliyor_), QString::number(analizEdildi_),
                  QString::number(bool(oneriler_)), hata_ ? tkHataMetni(hata_) : QString(),
                  QString::number(duzenleyebilir())};
    for (const TkAiOneri &o : gosterilenler())
        p << QString::fromStdString(o.json().dump()) + QString::number(isleniyor_.contains(o.id())) +
                 QString::number(belirsiz(o.id()));
    return p.join(QChar(0x1f));
}

QString TakvimAiPaneli::gecmisImzasi() const {
    const std::optional<QList<TkAiOneri>> &gecmisListesi = gecmis();
    const std::exception_ptr gecmisHatasi =
        gecmisOkuma_->yukleniyor() ? nullptr : gecmisOkuma_->yuklemeHatasi();
    // The list counts even while the history is closed, because the heading shows its size. The
    // loading flag is included so that the failure face gives way to the loading face.
    QStringList p{QString::number(gecmisAcik_), QString::number(bool(gecmisListesi)),
                  QString::number(gecmisOkuma_->yukleniyor()),
                  gecmisHatasi ? tkHataMetni(gecmisHatasi) : QString(), QString::number(duzenleyebilir())};
    if (gecmisListesi)
        for (const TkAiOneri &o : *gecmisListesi)
            p << QString::fromStdString(o.json().dump()) + QString::number(isleniyor_.contains(o.id()));
    return p.join(QChar(0x1f));
}

// The faces are tested in order: analysing, loading, failed without a list, then the cards. A
// failure with a list at hand does not replace the cards but adds a line with a retry above them.
QWidget *TakvimAiPaneli::oneriBolumu(QWidget *ust) {
    if (analizEdiliyor_)
        return new TkAiBosDurum({.metin = QStringLiteral("Analiz ediliyor…"), .yukleniyor = true}, ust);
    if (!oneriler_ && !hata_)
        return new TkAiBosDurum({.metin = QStringLiteral("Yükleniyor…"), .yukleniyor = true}, ust);
    if (!oneriler_)
        return new TkAiBosDurum({.metin = tkHataMetni(hata_),
                                 .hata = true,
                                 .yeniden =
                                     [this] {
                                         tekrarDene();
                                     }},
                                ust);
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("aiOneriler"));
    auto *v = dpxDikeyDuzen(w, 8);
    if (hata_) {
        auto *satir = new QWidget(w);
        auto *h = dpxYatayDuzen(satir);
        auto *e = tkAiEtiket(QStringLiteral("Öneriler tazelenemedi: ") + tkHataMetni(hata_), 12,
                             QFont::Medium, P::kirmizi600, satir);
        e->setObjectName(QStringLiteral("aiTazelenemedi"));
        e->setWordWrap(true);
        h->addWidget(e, 1);
        auto *d = new DpxDugme(
            {.etiket = QStringLiteral("Tekrar dene"), .eylem = [this] { yukle(); }, .ic = {8, 3, 8, 3}},
            satir);
        h->addWidget(d, 0, Qt::AlignTop);
        v->addWidget(satir);
    }
    const bool duzenler = duzenleyebilir();
    const QList<TkAiOneri> liste = gosterilenler();
    // Cleared only after gosterilenler() has run, since that call reads the previous order to
    // place open applies. The new order is then kept for the next draw.
    cizilenSira_.clear();
    for (const TkAiOneri &o : liste)
        cizilenSira_ << o.id();
    for (const TkAiOneri &o : liste) {
        const qint64 id = o.id();
        // The callbacks copy the suggestion, as the list it comes from ends with this function
        // while the card lives on.
        v->addWidget(new TkAiOneriKarti({.oneri = o,
                                         .mesgul = isleniyor_.contains(id),
                                         .duzenleyebilir = duzenler,
                                         .belirsiz = belirsiz(id),
                                         .uygula = [this, o] { uygula(o); },
                                         .yoksay = [this, o] { yoksay(o); },
                                         .gunGit = gunGit_},
                                        w));
    }
    if (liste.isEmpty()) {
        if (analizEdildi_)
            v->addWidget(new TkAiBosDurum(
                {.metin = QStringLiteral("Harika! Takviminizde sorun yok."), .basari = true}, w));
        else
            v->addWidget(new TkAiBosDurum(
                {.metin = duzenler ? QStringLiteral(
                                         "Aktif öneri yok. Takviminizi taratmak için «Analiz et»e basın.")
                                   : QStringLiteral("Aktif öneri yok.")},
                w));
    }
    return w;
}

// The heading is drawn in both states, as it carries the switch and the count; the rows below are
// built only when the history is open.
QWidget *TakvimAiPaneli::gecmisBolumu(QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("aiGecmis"));
    auto *v = dpxDikeyDuzen(w, 0);
    auto *bas = new TiklanirSatir([this] { gecmisDegistir(); }, w);
    bas->setObjectName(QStringLiteral("aiGecmisBasligi"));
    auto *h = dpxYatayDuzen(bas, 6, {2, 8, 2, 8});
    h->addWidget(new IkonEtiketi(Ikon{0xf1da}, 12, QColor::fromRgba(P::gri500), bas));
    const std::optional<QList<TkAiOneri>> &gecmisListesi = gecmis();
    // A failure shows only once its read is over, as a load asked again clears it.
    const std::exception_ptr gecmisHatasi =
        gecmisOkuma_->yukleniyor() ? nullptr : gecmisOkuma_->yuklemeHatasi();
    QString baslik = QStringLiteral("Geçmiş");
    if (gecmisListesi)
        baslik += QStringLiteral("  ") + QString::number(gecmisListesi->size());
    auto *b = tkAiEtiket(baslik, 13, QFont::Bold, P::gri800, bas);
    b->setObjectName(QStringLiteral("aiGecmisBaslik"));
    h->addWidget(b);
    auto *aciklama =
        tkAiEtiket(QStringLiteral("Uygulanan ve yoksayılan öneriler"), 11.5, QFont::Normal, P::gri400, bas);
    // The ignored width keeps this text from widening the panel; it gets what the heading and the
    // arrow leave over.
    aciklama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    h->addWidget(aciklama, 1);
    h->addWidget(
        new IkonEtiketi(gecmisAcik_ ? Ikon{0xf077} : Ikon{0xf078}, 11, QColor::fromRgba(P::gri400), bas));
    v->addWidget(bas);
    if (!gecmisAcik_)
        return w;
    // The loading and failure faces appear only without a list. With one, its rows stay on screen
    // while it is read again, even if that read fails.
    if (!gecmisListesi && gecmisOkuma_->yukleniyor()) {
        v->addWidget(new TkAiBosDurum({.metin = QStringLiteral("Yükleniyor…"), .yukleniyor = true}, w));
    } else if (!gecmisListesi && gecmisHatasi) {
        v->addWidget(new TkAiBosDurum({.metin = tkHataMetni(gecmisHatasi),
                                       .hata = true,
                                       .yeniden =
                                           [this] {
                                               gecmisYukle();
                                           }},
                                      w));
    } else if (!gecmisListesi || gecmisListesi->isEmpty()) {
        v->addWidget(
            new TkAiBosDurum({.metin = QStringLiteral("Henüz uygulanmış veya yoksayılmış öneri yok.")}, w));
    } else {
        const bool duzenler = duzenleyebilir();
        for (const TkAiOneri &o : *gecmisListesi) {
            const qint64 id = o.id();
            // Undo is offered only for a dismissed suggestion with a positive id, and only to a
            // user who may edit; an applied one is listed without it.
            v->addWidget(new TkAiGecmisSatiri(
                o, isleniyor_.contains(id), duzenler && o.yoksayildi() && id > 0, [this, o] { geriAl(o); },
                w));
        }
    }
    return w;
}

} // namespace tarvix
