/*
 * Draws the detail window of one calendar post and runs the actions the server allows on it. Two
 * watched providers, the post's detail and the user's rights, feed ciz(), which rebuilds header,
 * body and action bar from scratch whenever either changes. An action marks itself running through
 * mesgul_, which redraws the window with its controls disabled, sends its request under an id kept
 * per post and action, then refreshes the calendar and returns to idle. The window can be
 * destroyed during any wait, so coroutines hold it by QPointer and test that before touching it
 * again. The free functions decide on buttons, texts and preview media from plain data, without a
 * widget.
 */
#include "app/ekranlar/dijital/takvim/dijital_gonderi_penceresi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/dj_diyalog.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_parilti.h"
#include "app/ekranlar/dijital/gonderi/dj_yayin_sonucu_penceresi.h"
#include "app/ekranlar/dijital/platform_rozeti.h"
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace dijital;

// The colour as "#rrggbb" for a style sheet. The alpha part is dropped: 0x80FF0000 gives
// "#ff0000", so a see-through colour has to reach its painter another way.
QString renkAdi(QRgb r) {
    return QColor::fromRgba(r).name();
}

// A wrapped label. Plain text format matters here because captions, error messages and names come
// from the server: a "<b>" in them is shown as typed instead of being read as markup.
QLabel *yazi(const QString &metin, QWidget *ust, const QString &stil = {}) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (!stil.isEmpty())
        l->setStyleSheet(stil);
    return l;
}

// As yazi, but the user can mark the text with the mouse to copy it; used for values, captions and
// links.
QLabel *secilebilir(const QString &metin, QWidget *ust, const QString &stil = {}) {
    QLabel *l = yazi(metin, ust, stil);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A rounded, bordered frame. The style is bound to the object name, so the border and background
// stay on the frame and don't spread to the labels inside; ad therefore has to be a valid style
// sheet id.
QFrame *kutu(const QString &ad, QRgb zemin, QRgb kenar, QWidget *ust) {
    auto *f = new QFrame(ust);
    f->setObjectName(ad);
    f->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                         .arg(ad, renkAdi(zemin), renkAdi(kenar)));
    return f;
}

// A coloured notice box with one wrapped text. The label clears its own background and border so
// that the box's colours show through.
QWidget *uyari(const QString &ad, const QString &metin, QRgb zemin, QRgb kenar, QRgb yaziRengi,
               QWidget *ust) {
    QFrame *f = kutu(ad, zemin, kenar, ust);
    auto *l = dpxDikeyDuzen(f, -1, {12, 9, 12, 9});
    l->addWidget(
        yazi(metin, f,
             QStringLiteral("color: %1; background: transparent; border: none;").arg(renkAdi(yaziRengi))));
    return f;
}

// A link-styled button in a card's header.
QLabel *baglantiYazisi(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 600; background: transparent; border: none;")
                         .arg(renkAdi(Tema::Palet::mavi600)));
    return l;
}

// Opens a permalink or approval link only as a whole http(s) address (nothing else reaches the
// browser, and a refused one is never logged).
void baglantiAc(QWidget *baglam, const QString &adres) {
    if (djAcilabilirBaglanti(adres))
        siteyiAc(adres);
    else
        dpxBildirim(baglam, QStringLiteral("Bağlantı açılamadı"),
                    {.alt = QStringLiteral("Adres tam bir http ya da https adresi değil."), .hata = true});
}

// Makes a label clickable, since QLabel has no clicked signal. The filter acts on the release of
// any mouse button and swallows that event; everything else passes on to the label.
void tiklaninca(QLabel *l, std::function<void()> eylem) {
    struct Suzgec : QObject {
        std::function<void()> e;
        bool eventFilter(QObject *, QEvent *olay) override {
            if (olay->type() == QEvent::MouseButtonRelease) {
                e();
                return true;
            }
            return false;
        }
    };
    auto *s = new Suzgec;
    // The filter belongs to the label, so it and whatever eylem captured go away with the label
    // and nobody has to remove it.
    s->setParent(l);
    s->e = std::move(eylem);
    l->installEventFilter(s);
}

// A card's column, 14 × 12 inside the box.
QVBoxLayout *kartDuzeni(QFrame *f, int aralik) {
    auto *l = dpxDikeyDuzen(f, aralik, {14, 12, 14, 12});
    return l;
}

// A card header's link that opens adres.
QLabel *acmaBaglantisi(const QString &metin, const QString &adres, QWidget *ust) {
    QLabel *ac = baglantiYazisi(metin, ust);
    // Capturing the bare ac pointer works because the filter holding this lambda is a child of ac
    // and can't outlive it.
    tiklaninca(ac, [ac, adres] { baglantiAc(ac, adres); });
    return ac;
}

// A line of a card: the label in grey, 120 wide, and the value beside it, selectable.
void bilgiSatiri(QVBoxLayout *l, QWidget *f, const QString &etiket, const QString &deger) {
    auto *s = new QHBoxLayout;
    QLabel *e = yazi(etiket, f, QStringLiteral("color: %1; border: none;").arg(renkAdi(Tema::Palet::gri500)));
    e->setFixedWidth(120);
    s->addWidget(e, 0, Qt::AlignTop);
    s->addWidget(secilebilir(deger, f, QStringLiteral("border: none;")), 1);
    l->addLayout(s);
}

// Deleting from the platform is offered for Facebook and LinkedIn posts, whatever the case of the
// name, and needs the id the platform gave the post: without it there is nothing to point the
// deletion at.
bool platformdanKaldirilabilir(const DjGonderiDetay &d) {
    const QString p = d.platform.toLower();
    return (p == u"facebook" || p == u"linkedin") && !d.providerPostId.isEmpty();
}

// One button of the action bar. anahtar ties the table, the list of permitted actions, the running
// state and the click handler together; renk 0 means no colour of its own; dolu draws a filled,
// dangerous button.
struct DugmeTanimi {
    const char *anahtar;
    const char *etiket;
    char32_t simge;
    QRgb renk;
    bool dolu;
};

// The order here is the order on screen. A new action needs the same key in three places: this
// table, djGonderiEylemDugmeleri and the click handler in eylemCubuguKur. A key missing from the
// table gets no button, and one missing from the handler gets a button that does nothing.
const DugmeTanimi kDugmeler[] = {
    {"duzenle", "Düzenle", 0xF304, 0, false},
    {"tasi", "Taşı", 0xF133, 0, false},
    {"oku", "Sayfadan doğrula", 0xF002, 0, false},
    {"iptal", "İptal et", 0xF05E, 0, false},
    {"sil", "Takvimden kaldır", 0xF1F8, Tema::Palet::kirmizi600, false},
    {"kaldir", "Platformdan kaldır", 0xF071, Tema::Palet::kirmizi600, true},
};

} // namespace

// The post as one line of time, account, platform and content type. The confirmations use it to
// name the post the user is about to change.
QString djGonderiEtiketi(const DjGonderiDetay &d) {
    return djGonderiSatiri(d.planlananZaman, d.kullaniciAdi, d.platform, d.icerikTuru);
}

// An action is listed when the server's flag for this post and the user's right both allow it.
// Removing from the calendar and from the platform ask for the delete right, the other four for
// the edit right. With e.tasi and e.sil set and the edit right alone, the result is just "tasi".
QStringList djGonderiEylemDugmeleri(const DjGonderiDetay &d, bool duzenleHakki, bool silmeHakki) {
    const DjGonderiEylemleri &e = d.eylemler;
    QStringList l;
    if (e.duzenle && duzenleHakki)
        l << QStringLiteral("duzenle");
    if (e.tasi && duzenleHakki)
        l << QStringLiteral("tasi");
    if (e.oku && duzenleHakki)
        l << QStringLiteral("oku");
    if (e.iptal && duzenleHakki)
        l << QStringLiteral("iptal");
    if (e.sil && silmeHakki)
        l << QStringLiteral("sil");
    // The server's flag alone is not enough here: the platform and the post id are checked as
    // well.
    if (e.platformdanKaldir && platformdanKaldirilabilir(d) && silmeHakki)
        l << QStringLiteral("kaldir");
    return l;
}

// The sentence shown in place of an empty action bar. A reply without any action data is tested
// first, because then the flags say nothing about the post; next comes the published state, and
// last the general case, which also covers a user without the needed rights.
QString djGonderiEylemYok(const DjGonderiDetay &d) {
    if (!d.eylemler.var)
        return QStringLiteral("Bu gönderi için eylemler bu sunucu sürümünde kullanılamıyor.");
    if (d.durum == u"yayinlandi")
        return QStringLiteral("Yayınlanmış gönderi.");
    return QStringLiteral("Bu gönderide yapılabilecek işlem yok.");
}

// A new picture can be made when the server offers it, the post isn't published yet and the user
// may create.
bool djGorselYenilenebilir(const DjGonderiDetay &d, bool olusturmaHakki) {
    return d.eylemler.gorselYenile && d.durum != u"yayinlandi" && olusturmaHakki;
}

// The media the preview shows once a new picture may have been made. The new picture stands in for
// the first item: {a, b} with new picture n becomes {n, b}. An empty list becomes {n}, and a list
// that begins with a video stays as it is.
QList<DjMedya> djOnizlemeMedyasi(const DjGonderiDetay &d, const QString &yeniGorsel) {
    QList<DjMedya> l = d.medya;
    if (yeniGorsel.isEmpty())
        return l;
    if (l.isEmpty())
        return {DjMedya{yeniGorsel, {}, QStringLiteral("image")}};
    if (l.first().type != u"video")
        l.first() = DjMedya{yeniGorsel, {}, QStringLiteral("image")};
    return l;
}

// Subscribes to the post's detail and to the user's rights, then draws once at the end, because
// the signals report later changes and not the state already there.
GonderiDetayPenceresi::GonderiDetayPenceresi(Kapsayici &oturum, qint64 id, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id) {
    setObjectName(QStringLiteral("djGonderiDetayi"));
    // A QWidget subclass paints no style sheet background without this attribute, and the rounded
    // grey panel would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#djGonderiDetayi { background: %1; border-radius: 16px; }")
                      .arg(renkAdi(Tema::Palet::gri50)));
    setFocusPolicy(Qt::StrongFocus);
    duzen_ = dpxDikeyDuzen(this, 12, {20, 16, 20, 16});
    izleme_ = djGonderiDetayProvider(oturum_).izle(id_);
    yetki_ = dijitalYetkiProvider(oturum_).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &GonderiDetayPenceresi::ciz);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &GonderiDetayPenceresi::ciz);
    // The route does not change under a running action.
    QPointer<GonderiDetayPenceresi> ben(this);
    oturum_.al<SeciliRota>().bekciEkle(this, [ben](const QString &) { return !ben || !ben->mesgul(); });
    ciz();
}

GonderiDetayPenceresi::~GonderiDetayPenceresi() = default;

// Empty until the first reading arrives. It returns a copy, so an action can go on using the
// post's data across a wait even when a refresh replaces the watched value meanwhile.
std::optional<DjGonderiDetay> GonderiDetayPenceresi::detay() const {
    return izleme_.durum().deger;
}

// Drops the three parts and builds them anew from the current state. No widget is updated in
// place, so whatever has to survive a redraw (chosen thumbnail, running action, fresh reading, new
// picture) must live in a member.
void GonderiDetayPenceresi::ciz() {
    // Read before the old scroll area is dropped, so that a redraw, for example when an action
    // starts, can put the reader back where they were.
    const int kaydirmaYeri = kaydirma_ ? kaydirma_->verticalScrollBar()->value() : 0;
    for (QWidget *w : {ust_, orta_, alt_})
        if (w) {
            duzen_->removeWidget(w);
            w->hide();
            // Deletion is put off to the event loop because ciz() can be called from a click on
            // one of these very widgets, as with a thumbnail. Deleting at once would destroy the
            // filter whose handler is still running. Hiding keeps the old part from showing until
            // then.
            w->deleteLater();
        }
    // The scroll area was orta_ and is now due for deletion. The loading and error cases build no
    // new one, so a leftover pointer would dangle at the next redraw.
    kaydirma_ = nullptr;
    const SaglayiciDurumu<DjGonderiDetay> &durum = izleme_.durum();
    ust_ = baslikKur();
    duzen_->addWidget(ust_);
    // A value wins over an error: when a refresh fails but an earlier value is still held, the
    // post stays on screen. The error card, with its retry, appears when there is nothing to show.
    if (!durum.deger) {
        if (durum.hata) {
            QPointer<GonderiDetayPenceresi> ben(this);
            orta_ = new DjDurumKarti(durum.hata, [ben] {
                if (ben)
                    djGonderiDetayProvider(ben->oturum_).yenile(ben->id_);
            });
        } else {
            orta_ = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::ortali);
        }
        orta_->setMinimumHeight(180);
        duzen_->addWidget(orta_, 1);
    } else {
        kaydirma_ = dpxDikeyKaydirma();
        kaydirma_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        kaydirma_->setWidget(govdeKur(*durum.deger));
        kaydirma_->widget()->setAutoFillBackground(false);
        orta_ = kaydirma_;
        duzen_->addWidget(orta_, 1);
        kaydirma_->verticalScrollBar()->setValue(kaydirmaYeri);
    }
    // Without a value the bar gets an empty optional and holds just the close button, so the
    // window can be left while loading or after an error.
    alt_ = eylemCubuguKur(durum.deger);
    duzen_->addWidget(alt_);
}

// Header with badge, account name, status and a line of platform, content type and client. Before
// the data is there a plain title takes their place; the close button is built in both cases.
QWidget *GonderiDetayPenceresi::baslikKur() {
    auto *w = new QWidget;
    auto *l = dpxYatayDuzen(w, 10);
    const std::optional<DjGonderiDetay> d = detay();
    if (!d) {
        l->addWidget(
            yazi(QStringLiteral("Gönderi"), w, QStringLiteral("font-size: 17px; font-weight: 700;")));
    } else {
        l->addWidget(new PlatformRozeti(d->platform, 34, w), 0, Qt::AlignTop);
        auto *sutun = dpxDikeyDuzen(nullptr, 3);
        auto *satir = dpxYatayDuzen(nullptr, 8);
        QLabel *ad = yazi(djHesapEtiketi(d->kullaniciAdi, d->platform), w,
                          QStringLiteral("font-size: 17px; font-weight: 700;"));
        // The name stays on one line so that the status pill sits right beside it; a wrapping
        // label would share out the row's width differently.
        ad->setWordWrap(false);
        ad->setObjectName(QStringLiteral("djDetayBasligi"));
        satir->addWidget(ad);
        satir->addWidget(durumPili(d->durum, w));
        if (d->parametreler.ai)
            satir->addWidget(new DpxPill(QStringLiteral("Zelpa AI"), QColor(Tema::Palet::mor100),
                                         QColor(Tema::Palet::mor700), Ikon{0xF0D0, IkonStili::Dolu}, w));
        satir->addStretch(1);
        sutun->addLayout(satir);
        QStringList alt{platformAdi(d->platform), icerikTuruAdi(d->icerikTuru)};
        if (!d->cariAdi.isEmpty())
            alt << d->cariAdi;
        sutun->addWidget(yazi(alt.join(QStringLiteral(" · ")), w,
                              QStringLiteral("color: %1;").arg(renkAdi(Tema::Palet::gri500))));
        l->addLayout(sutun, 1);
    }
    // With data the text column takes the spare width; without it this stretch does, so the close
    // button keeps to the right edge either way.
    if (!d)
        l->addStretch(1);
    QPointer<GonderiDetayPenceresi> ben(this);
    auto *x = new DpxDugme({.simge = {0xF00D, IkonStili::Dolu}, .ic = {8, 6, 8, 6}}, w);
    x->setObjectName(QStringLiteral("djDetayKapat"));
    x->setToolTip(mesgul() ? QStringLiteral("İşlem sürüyor") : QStringLiteral("Kapat (Esc)"));
    // Closing is blocked while an action runs. The button is rebuilt with each redraw, which is
    // why mesgulAyarla has to redraw for this to change.
    x->setEnabled(!mesgul());
    x->setEylem([ben] {
        if (ben)
            ben->kapat();
    });
    l->addWidget(x, 0, Qt::AlignTop);
    return w;
}

// The scrolled content: preview on one side, notices and cards on the other. The notices come
// first, so that what blocks publishing is read before the plain facts.
QWidget *GonderiDetayPenceresi::govdeKur(const DjGonderiDetay &d) {
    auto *w = new QWidget;
    // From 740 pixels of window width the two parts stand side by side, with the preview column
    // fixed at 380; below that they are stacked. A width of 0 counts as wide. The choice is made
    // when the body is built.
    const bool genis = width() >= 700 + 40 || width() == 0;
    QBoxLayout *l = genis ? static_cast<QBoxLayout *>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 6, 0);
    l->setSpacing(genis ? 14 : 12);

    auto *medya = new QWidget(w);
    auto *ml = dpxDikeyDuzen(medya, 10);
    ml->addWidget(onizlemeKur(d));
    const SaglayiciDurumu<DjYetki> &yetki = yetki_.durum();
    if (djGorselYenilenebilir(d, djYetkiVar(yetki, QStringLiteral("create")))) {
        QPointer<GonderiDetayPenceresi> ben(this);
        auto *g = new DpxDugme(
            {.etiket = QStringLiteral("Görseli yeniden üret"), .simge = {0xF0D0, IkonStili::Dolu}}, medya);
        g->setObjectName(QStringLiteral("djGorselYenile"));
        g->setStyleSheet(QStringLiteral("color: %1;").arg(renkAdi(Tema::Palet::mor700)));
        // The busy look belongs to the action that is running, while any running action disables
        // the button: during a move this one is disabled but shows no progress.
        g->setMesgul(mesgul_ == u"gorsel");
        g->setEnabled(!mesgul());
        g->setEylem([ben] {
            if (ben)
                ben->gorselYenile();
        });
        ml->addWidget(g, 0, Qt::AlignLeft);
    }
    ml->addStretch(1);
    if (genis)
        medya->setFixedWidth(380);
    l->addWidget(medya);

    auto *yan = new QWidget(w);
    auto *yl = dpxDikeyDuzen(yan, 10);
    if (d.durum == u"ai_onay_bekliyor")
        yl->addWidget(aiKarti(d));
    if (d.durum == u"isleniyor")
        yl->addWidget(
            uyari(QStringLiteral("djUyariIsleniyor"),
                  QStringLiteral("Gönderi şu anda yayınlanıyor; işlem bitene kadar değiştirilemez."),
                  Tema::Palet::gri100, Tema::Palet::gri200, Tema::Palet::gri700, yan));
    // An empty account status means the server gave none, so no warning is drawn. A published post
    // doesn't need the connection for publishing any more and gets no warning either.
    if (!d.hesapDurum.isEmpty() && d.hesapDurum != u"bagli" && d.durum != u"yayinlandi")
        yl->addWidget(uyari(QStringLiteral("djUyariHesap"),
                            QStringLiteral("Hesap bağlantısı etkin değil (") + durumAdi(d.hesapDurum) +
                                QStringLiteral("). Yayın için hesabı yeniden bağlayın."),
                            Tema::Palet::turuncu50, Tema::Palet::turuncu200, Tema::Palet::turuncu800, yan));
    // One red box at most: a rejection reason takes precedence over the last publishing error.
    const QString kirmizi = !d.redSebebi.isEmpty() ? QStringLiteral("Reddedildi: ") + d.redSebebi : d.sonHata;
    if (!kirmizi.isEmpty())
        yl->addWidget(uyari(QStringLiteral("djUyariHata"), kirmizi, Tema::Palet::kirmizi50,
                            Tema::Palet::kirmizi200, Tema::Palet::kirmizi700, yan));
    // A reading made in this window replaces the one stored with the post, even when it came back
    // empty. In that case the test below draws no card, rather than falling back to the older
    // reading.
    const std::optional<DjPlatformOkuma> okuma = okuma_ ? okuma_ : d.platformOkuma;
    if (okuma && (!okuma->postId.isEmpty() || !okuma->message.isEmpty() || !okuma->permalink.isEmpty()))
        yl->addWidget(okumaKarti(*okuma));
    yl->addWidget(bilgiKarti(d));
    if (d.onayLinkiGoster())
        yl->addWidget(onayKarti(d));
    yl->addStretch(1);
    l->addWidget(yan, 1);
    return w;
}

// The preview: one large frame, thumbnails from two items on, and the caption. Pictures are
// fetched through callbacks, so the frame starts with a placeholder sign that stays if no picture
// comes.
QWidget *GonderiDetayPenceresi::onizlemeKur(const DjGonderiDetay &d) {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 8);
    const QList<DjMedya> medya = djOnizlemeMedyasi(d, yeniGorsel_);
    // The chosen index outlives redraws, while the list may shrink with a refresh: index 3 with
    // two items left becomes 1. An empty list has to be handled first, since clamp needs its upper
    // bound not to be below the lower one.
    const int sira = medya.isEmpty() ? 0 : std::clamp(medyaSirasi_, 0, int(medya.size()) - 1);
    const bool dikey = d.icerikTuru == u"story" || d.icerikTuru == u"reels";
    auto *cerceve = new QLabel;
    cerceve->setObjectName(QStringLiteral("djOnizlemeCercevesi"));
    cerceve->setAlignment(Qt::AlignCenter);
    const int gen = 360;
    // Stories and reels get an upright frame of 360 × 480 (360 / 0.75), other types a square of
    // 360 × 360.
    cerceve->setFixedSize(gen, dikey ? int(gen / 0.75) : gen);
    cerceve->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px; color: %2; font-size: 28px;")
                               .arg(renkAdi(Tema::Palet::gri200), renkAdi(Tema::Palet::gri400)));
    cerceve->setText(QStringLiteral("🖼"));
    // The cover stands in when there are no media, and also for a video, whose own address isn't a
    // picture the label could show.
    QString adres = d.kapak;
    bool video = false;
    if (!medya.isEmpty()) {
        video = medya.at(sira).type == u"video";
        adres = video ? d.kapak : medya.at(sira).url;
    }
    if (!adres.isEmpty()) {
        // A redraw may delete the frame before its picture arrives; the guarded pointer then turns
        // null and the callback does nothing.
        QPointer<QLabel> c(cerceve);
        djGorselGetir(oturum_, adres, cerceve, [c, video](const QImage &resim) {
            if (!c || resim.isNull())
                return;
            // The picture is enlarged or reduced until it covers the frame, then cut from the top
            // left corner. One of 1000 × 500 in the square frame is scaled to 720 × 360 and its
            // left 360 pixels are kept.
            QPixmap p = QPixmap::fromImage(
                            resim.scaled(c->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation))
                            .copy(QRect(QPoint(0, 0), c->size()));
            // A play sign over the cover marks a video. It is painted into the finished pixmap,
            // after scaling, so it has the same size whatever the cover's resolution.
            if (video) {
                QPainter r(&p);
                r.setRenderHint(QPainter::Antialiasing);
                r.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 140)));
                r.setPen(Qt::NoPen);
                const QPointF o = QRectF(p.rect()).center();
                r.drawEllipse(o, 26, 26);
                r.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
                r.drawPolygon(QPolygonF({o + QPointF(-8, -12), o + QPointF(-8, 12), o + QPointF(13, 0)}));
            }
            c->setPixmap(p);
        });
    }
    // The frame is placed in the layout by way of this wrapper, which carries the text shown while
    // a new picture is being made. It takes the frame's fixed size so that the layout doesn't
    // stretch it.
    auto *parilti = new DjParilti(cerceve, mesgul_ == u"gorsel", QStringLiteral("Görsel yeniden üretiliyor"));
    parilti->setObjectName(QStringLiteral("djDetayParilti"));
    parilti->setFixedSize(cerceve->size());
    l->addWidget(parilti);
    // A single item needs no thumbnails, as the frame already shows it.
    if (medya.size() >= 2) {
        auto *kucukler = dpxYatayDuzen(nullptr, 6);
        for (int i = 0; i < medya.size(); ++i) {
            auto *k = new QLabel;
            k->setObjectName(QStringLiteral("djOnizlemeKucuk"));
            k->setFixedSize(44, 44);
            k->setAlignment(Qt::AlignCenter);
            k->setCursor(Qt::PointingHandCursor);
            k->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; border: %2;")
                                 .arg(renkAdi(Tema::Palet::gri200),
                                      i == sira
                                          ? QStringLiteral("2px solid %1").arg(renkAdi(Tema::Palet::mavi600))
                                          : QStringLiteral("none")));
            if (medya.at(i).type == u"video") {
                k->setText(QStringLiteral("🎞"));
            } else {
                QPointer<QLabel> kp(k);
                djGorselGetir(oturum_, medya.at(i).url, k, [kp](const QImage &r) {
                    // The picture is scaled to 40 in a box of 44, which leaves the 2 pixels on
                    // each side for the border of the chosen item.
                    if (kp && !r.isNull())
                        kp->setPixmap(QPixmap::fromImage(
                            r.scaled(40, 40, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
                });
            }
            QPointer<GonderiDetayPenceresi> ben(this);
            // The index is stored before the redraw, since ciz() reads it to choose the large
            // picture and the blue border. The redraw retires this thumbnail as well, hence the
            // late deletion there.
            tiklaninca(k, [ben, i] {
                if (ben) {
                    ben->medyaSirasi_ = i;
                    ben->ciz();
                }
            });
            kucukler->addWidget(k);
        }
        kucukler->addStretch(1);
        l->addLayout(kucukler);
    }
    if (d.metin.isEmpty())
        l->addWidget(yazi(QStringLiteral("(metin yok)"), w,
                          QStringLiteral("color: %1;").arg(renkAdi(Tema::Palet::gri400))));
    else
        l->addWidget(secilebilir(d.metin, w));
    return w;
}

// The card of plain facts. Rows for attempts, platform id and product appear when there is
// something to tell; planned, published, created and client approval are always there, with a dash
// for a post not yet published.
QWidget *GonderiDetayPenceresi::bilgiKarti(const DjGonderiDetay &d) {
    QFrame *f = kutu(QStringLiteral("djYayinBilgisi"), Tema::Palet::beyaz, Tema::Palet::gri200, nullptr);
    QVBoxLayout *l = kartDuzeni(f, 6);
    auto *bas = new QHBoxLayout;
    bas->addWidget(
        yazi(QStringLiteral("Yayın Bilgisi"), f, QStringLiteral("font-weight: 700; border: none;")));
    bas->addStretch(1);
    if (!d.permalink.isEmpty()) {
        QLabel *ac = acmaBaglantisi(QStringLiteral("Platformda aç →"), d.permalink, f);
        ac->setObjectName(QStringLiteral("djPlatformdaAc"));
        bas->addWidget(ac);
    }
    l->addLayout(bas);
    const auto satir = [&](const QString &etiket, const QString &deger) {
        bilgiSatiri(l, f, etiket, deger);
    };
    satir(QStringLiteral("Planlanan"), tarihSaat(d.planlananZaman));
    satir(QStringLiteral("Yayınlanma"),
          d.yayinlanmaAt.isEmpty() ? QStringLiteral("—") : tarihSaat(d.yayinlanmaAt));
    satir(QStringLiteral("Oluşturulma"), tarihSaat(d.createdAt));
    // Three cases: approval not needed, needed but not given yet (no approver's name), or given,
    // with the name of who approved.
    satir(QStringLiteral("Müşteri Onayı"), !d.onayGerekli ? QStringLiteral("Gerekmiyor")
                                           : d.onaylayan.isEmpty()
                                               ? QStringLiteral("Gerekli")
                                               : QStringLiteral("Onaylayan: ") + d.onaylayan);
    if (d.denemeSayisi >= 1)
        satir(QStringLiteral("Deneme"), QString::number(d.denemeSayisi) + QStringLiteral(" kez"));
    if (!d.providerPostId.isEmpty())
        satir(QStringLiteral("Platform Kimliği"), d.providerPostId);
    // While the post waits for the decision on AI content, aiKarti names the product, so it is
    // left out here to avoid showing it twice.
    if (!d.parametreler.urunAd.isEmpty() && d.durum != u"ai_onay_bekliyor")
        satir(QStringLiteral("Ürün"), d.parametreler.urunAd);
    return f;
}

// Shows what was found on the platform's page itself, as opposed to the record's own data in
// bilgiKarti. Rows with an empty value are skipped, because a reading may hold just some of the
// fields.
QWidget *GonderiDetayPenceresi::okumaKarti(const DjPlatformOkuma &o) {
    QFrame *f = kutu(QStringLiteral("djOkumaKarti"), Tema::Palet::beyaz, Tema::Palet::yesil200, nullptr);
    QVBoxLayout *l = kartDuzeni(f, 6);
    auto *bas = new QHBoxLayout;
    QLabel *okumaBasligi = yazi(
        QStringLiteral("✓  Sayfadaki Paylaşım"), f,
        QStringLiteral("font-weight: 700; color: %1; border: none;").arg(renkAdi(Tema::Palet::yesil700)));
    okumaBasligi->setWordWrap(false);
    bas->addWidget(okumaBasligi);
    bas->addStretch(1);
    if (!o.permalink.isEmpty()) {
        bas->addWidget(acmaBaglantisi(QStringLiteral("Sayfada aç →"), o.permalink, f));
    }
    l->addLayout(bas);
    const auto satir = [&](const QString &etiket, const QString &deger) {
        if (!deger.isEmpty())
            bilgiSatiri(l, f, etiket, deger);
    };
    // The platform's time is turned into local time: "2025-03-05T09:00:00Z" reads "05.03.2025
    // 12:00" on a computer at UTC+3. A text that isn't an ISO date is shown unchanged instead of
    // being lost.
    QString zaman = o.createdTime;
    if (QDateTime z = QDateTime::fromString(o.createdTime, Qt::ISODate); z.isValid())
        zaman = z.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    satir(QStringLiteral("Sayfa"), o.pageName);
    satir(QStringLiteral("Paylaşım tarihi"), zaman);
    satir(QStringLiteral("Gönderi kimliği"), o.postId);
    satir(QStringLiteral("Doğrulama"), o.okumaAt.isEmpty() ? QString() : tarihSaat(o.okumaAt));
    if (!o.message.isEmpty())
        l->addWidget(
            secilebilir(o.message, f,
                        QStringLiteral("background: %1; border-radius: 8px; padding: 8px; border: none;")
                            .arg(renkAdi(Tema::Palet::gri100))));
    return f;
}

// Card for a post made by AI that waits for the user's decision. It says what approval will do,
// lists what stands in the way and offers the two decisions.
QWidget *GonderiDetayPenceresi::aiKarti(const DjGonderiDetay &d) {
    QFrame *f = kutu(QStringLiteral("djAiKarti"), Tema::Palet::mor50, Tema::Palet::mor300, nullptr);
    QVBoxLayout *l = kartDuzeni(f, 6);
    const QString stil =
        QStringLiteral("color: %1; border: none; background: transparent;").arg(renkAdi(Tema::Palet::mor700));
    l->addWidget(yazi(QStringLiteral("✦  Zelpa AI tarafından üretildi"), f,
                      stil + QStringLiteral("font-weight: 700;")));
    const QString hesap = djHesapEtiketi(d.kullaniciAdi, d.platform);
    l->addWidget(yazi(QStringLiteral("Bu içerik onayınızı bekliyor. Onaylarsanız ") +
                          tarihSaat(d.planlananZaman) + QStringLiteral(" tarihinde ") + hesap +
                          QStringLiteral(" hesabında otomatik yayınlanır."),
                      f, stil));
    if (!d.parametreler.urunAd.isEmpty())
        l->addWidget(yazi(QStringLiteral("Ürün: ") + d.parametreler.urunAd, f, stil));
    const QString kirmizi = QStringLiteral("color: %1; border: none; background: transparent;")
                                .arg(renkAdi(Tema::Palet::kirmizi700));
    // A picture just made in this window counts too, so approval opens up at once without waiting
    // for the refreshed record. A cover alone is also enough.
    const bool gorselsiz = d.medya.isEmpty() && yeniGorsel_.isEmpty() && d.kapak.isEmpty();
    if (gorselsiz)
        l->addWidget(
            yazi(QStringLiteral("Görsel yok: görselsiz içerik onaylanamaz. Görseli yeniden üretin ya da "
                                "gönderiyi düzenleyin."),
                 f, kirmizi));
    if (d.saatiGecmis()) {
        l->addWidget(yazi(QStringLiteral("Planlanan saat geçmiş ya da çok yakın; bu haliyle onaylanamaz."), f,
                          kirmizi));
        // The shortcut to moving follows the same conditions as the move button in the bar, and it
        // is left out while an action runs because a label click has no disabled look of its own.
        if (d.eylemler.tasi && djYetkiVar(yetki_.durum(), QStringLiteral("edit")) && !mesgul()) {
            QLabel *tasi = baglantiYazisi(QStringLiteral("Önce taşıyın"), f);
            tasi->setObjectName(QStringLiteral("djOnceTasiyin"));
            tasi->setStyleSheet(tasi->styleSheet() + QStringLiteral("text-decoration: underline;"));
            QPointer<GonderiDetayPenceresi> ben(this);
            tiklaninca(tasi, [ben] {
                if (ben)
                    ben->tasi();
            });
            l->addWidget(tasi, 0, Qt::AlignLeft);
        }
    }
    // The decision buttons depend on the server's flag and on the write check of the edit right;
    // without them the card stays as information.
    if (d.eylemler.aiKarar && djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit"))) {
        QPointer<GonderiDetayPenceresi> ben(this);
        auto *satir = dpxYatayDuzen(nullptr, 8);
        auto *onayla = new DpxDugme({.etiket = QStringLiteral("Onayla ve planla"),
                                     .simge = {0xF00C, IkonStili::Dolu},
                                     .birincil = true,
                                     .eylem =
                                         [ben] {
                                             // Tested again at the click, since the state may have
                                             // changed after the button was built. The returned
                                             // task is not awaited: a QCoro task starts at once
                                             // and runs on after its handle is dropped.
                                             if (ben && !ben->mesgul())
                                                 ben->aiKarar(QStringLiteral("onayla"));
                                         }},
                                    f);
        onayla->setObjectName(QStringLiteral("djAiOnayla"));
        // A missing picture or a passed time blocks approval alone. Rejecting stays possible, as
        // it publishes nothing.
        const bool engel = gorselsiz || d.saatiGecmis();
        onayla->setEnabled(!mesgul() && !engel);
        // The kit draws a disabled button faded; the tooltip says what is missing.
        if (engel)
            onayla->setToolTip(gorselsiz ? QStringLiteral("Önce görsel ekleyin")
                                         : QStringLiteral("Önce taşıyın"));
        onayla->setMesgul(mesgul_ == u"ai");
        auto *reddet = new DpxDugme({.etiket = QStringLiteral("Reddet"),
                                     .simge = {0xF05E, IkonStili::Dolu},
                                     .birincil = true,
                                     .eylem =
                                         [ben] {
                                             if (ben && !ben->mesgul())
                                                 ben->aiKarar(QStringLiteral("reddet"));
                                         },
                                     .tehlike = true},
                                    f);
        reddet->setObjectName(QStringLiteral("djAiReddet"));
        reddet->setEnabled(!mesgul());
        satir->addWidget(onayla);
        satir->addWidget(reddet);
        satir->addStretch(1);
        l->addLayout(satir);
    }
    return f;
}

// The link the client approves the post with, to copy or to open in the browser.
QWidget *GonderiDetayPenceresi::onayKarti(const DjGonderiDetay &d) {
    QFrame *f = kutu(QStringLiteral("djOnayKarti"), Tema::Palet::beyaz, Tema::Palet::gri200, nullptr);
    QVBoxLayout *l = kartDuzeni(f, 8);
    l->addWidget(yazi(QStringLiteral("Müşteri Onay Bağlantısı"), f,
                      QStringLiteral("font-weight: 700; border: none;")));
    l->addWidget(secilebilir(d.onayLink, f,
                             QStringLiteral("color: %1; border: none;").arg(renkAdi(Tema::Palet::gri600))));
    auto *s = new QHBoxLayout;
    // The handlers below run long after this call, when d may refer to data a refresh has
    // replaced, so they keep their own copy of the link.
    const QString link = d.onayLink;
    QPointer<GonderiDetayPenceresi> ben(this);
    auto *kopyala =
        new DpxDugme({.etiket = QStringLiteral("Kopyala"), .simge = {0xF0C5, IkonStili::Dolu}}, f);
    kopyala->setObjectName(QStringLiteral("djOnayKopyala"));
    kopyala->setEylem([ben, link] {
        // Copying doesn't depend on the window; just the toast needs it as its parent, hence the
        // test after this line.
        QApplication::clipboard()->setText(link);
        if (ben)
            dpxBildirim(ben, QStringLiteral("Onay bağlantısı kopyalandı"));
    });
    auto *ac =
        new DpxDugme({.etiket = QStringLiteral("Tarayıcıda Aç"), .simge = {0xF35D, IkonStili::Dolu}}, f);
    ac->setObjectName(QStringLiteral("djOnayAc"));
    ac->setEylem([ac, link] { baglantiAc(ac, link); });
    s->addWidget(kopyala);
    s->addWidget(ac);
    s->addStretch(1);
    l->addLayout(s);
    return f;
}

// Builds the bottom bar from the permitted actions and leaves their keys in dugmeler_. Without
// data, just the close button is added.
QWidget *GonderiDetayPenceresi::eylemCubuguKur(const std::optional<DjGonderiDetay> &d) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("djEylemCubugu"));
    auto *l = dpxYatayDuzen(w, 8, {0, 4, 0, 0});
    QPointer<GonderiDetayPenceresi> ben(this);
    dugmeler_.clear();
    if (d) {
        const SaglayiciDurumu<DjYetki> &yetki = yetki_.durum();
        dugmeler_ = djGonderiEylemDugmeleri(*d, djYetkiVar(yetki, QStringLiteral("edit")),
                                            djYetkiVar(yetki, QStringLiteral("delete")));
        // Walking the table, not the list of keys, fixes the order and gives each key its label,
        // icon and colour.
        for (const DugmeTanimi &t : kDugmeler) {
            const QString anahtar = QString::fromLatin1(t.anahtar);
            if (!dugmeler_.contains(anahtar))
                continue;
            auto *b = new DpxDugme({.etiket = QString::fromUtf8(t.etiket),
                                    .simge = {t.simge, IkonStili::Dolu},
                                    .birincil = t.dolu,
                                    .tehlike = t.dolu},
                                   w);
            b->setObjectName(QStringLiteral("djEylem_") + anahtar);
            // The text colour is for outlined buttons such as removal from the calendar. A filled
            // one gets its look from the danger setting and would be disturbed by a second colour.
            if (t.renk && !t.dolu)
                b->setStyleSheet(QStringLiteral("color: %1;").arg(renkAdi(t.renk)));
            b->setMesgul(mesgul_ == anahtar);
            b->setEnabled(!mesgul());
            // One handler serves all buttons and picks the method by key. The methods that return
            // a task are started and left to run, so they must keep in their own locals whatever
            // they need after a wait.
            b->setEylem([ben, anahtar] {
                if (!ben || ben->mesgul())
                    return;
                if (anahtar == u"duzenle")
                    ben->duzenle();
                else if (anahtar == u"tasi")
                    ben->tasi();
                else if (anahtar == u"oku")
                    ben->oku();
                else if (anahtar == u"iptal")
                    ben->iptalEt();
                else if (anahtar == u"sil")
                    ben->takvimdenKaldir();
                else if (anahtar == u"kaldir")
                    ben->platformdanKaldir();
            });
            l->addWidget(b);
        }
        // An empty bar would leave the user guessing, so the reason takes the buttons' place.
        if (dugmeler_.isEmpty()) {
            QLabel *yok = yazi(djGonderiEylemYok(*d), w,
                               QStringLiteral("color: %1;").arg(renkAdi(Tema::Palet::gri500)));
            yok->setObjectName(QStringLiteral("djEylemYok"));
            l->addWidget(yok);
        }
    }
    l->addStretch(1);
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat")}, w);
    kapat->setObjectName(QStringLiteral("djDetayKapatDugmesi"));
    kapat->setEnabled(!mesgul());
    kapat->setEylem([ben] {
        if (ben)
            ben->kapat();
    });
    l->addWidget(kapat);
    return w;
}

// Sets which action is running; an empty key means none. Each change redraws the window, because
// the buttons read the state when they are built. The same key again changes nothing and spares
// the redraw.
void GonderiDetayPenceresi::mesgulAyarla(const QString &anahtar) {
    if (mesgul_ == anahtar)
        return;
    mesgul_ = anahtar;
    ciz();
}

// Hands the approve or reject decision to the shared flow, which takes lists of posts; here both
// the label map and the id list hold this one post. The flow reports its progress through the
// callback, so this method neither sets the running state itself nor calls basla and bitir.
QCoro::Task<> GonderiDetayPenceresi::aiKarar(QString aksiyon) {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    QHash<qint64, QString> etiketler;
    etiketler.insert(id_, djGonderiEtiketi(*d));
    const QList<qint64> ids{id_};
    // The flow may call this after the window is gone, so the callback goes through the guarded
    // pointer and not through this.
    std::function<void(bool)> mesgulCagrisi = [ben](bool m) {
        if (ben)
            ben->mesgulAyarla(m ? QStringLiteral("ai") : QString());
    };
    co_await dijitalAiKarar(this, oturum_, std::move(aksiyon), std::move(etiketler), ids,
                            std::move(mesgulCagrisi));
}

// First step of a request: marks the action as running and takes the id to send it under. Each
// call has to be matched by sonuc with the same post and key once the outcome is known, and by a
// return to idle; bitir does both, gorselYenile does them itself.
QString GonderiDetayPenceresi::basla(const QString &anahtar) {
    mesgulAyarla(anahtar);
    return djGonderiKimlikleri(oturum_).al(id_, anahtar);
}

// Shared ending of a request. It works from its parameters and uses no member of this directly,
// because the window may be gone by now. True means that the request succeeded and the window
// still exists, so a caller may use ben right after it; false covers a failure, already shown to
// the user, and a closed window.
QCoro::Task<bool> GonderiDetayPenceresi::bitir(QPointer<GonderiDetayPenceresi> ben,
                                               QPointer<Kapsayici> oturum, qint64 id, QString anahtar,
                                               QString hataBasligi, bool cakismadaTazele,
                                               std::exception_ptr hata) {
    // Reported before anything else and also when the window is closed: the kept id depends on the
    // request's outcome, not on whether someone is still looking.
    if (oturum)
        djGonderiKimlikleri(*oturum).sonuc(id, anahtar, hata);
    if (!hata) {
        if (oturum)
            dijitalTakvimiTazele(*oturum, {id});
        if (ben)
            ben->mesgulAyarla({});
        co_return bool(ben);
    }
    const DjHata h = DjHata::den(hata);
    // After an unclear outcome the server may have carried out the action, and a 409 says that the
    // post's state differs from what is shown. Both make the data on screen doubtful, so it is
    // read again. Other errors leave it as it is.
    if (oturum && (h.belirsiz() || (cakismadaTazele && h.kod() == 409)))
        dijitalTakvimiTazele(*oturum, {id});
    if (ben) {
        const QString metin = h.message();
        // The window stays busy while the error is shown, so no second action can start behind the
        // dialog. It may be destroyed during this wait, which is why ben is tested again below.
        co_await dpxHata(ben, hataBasligi, metin);
    }
    if (ben)
        ben->mesgulAyarla({});
    co_return false;
}

// Reads the post back from the platform's page and shows the result as a card. Needs no
// confirmation, unlike cancelling and deleting.
QCoro::Task<> GonderiDetayPenceresi::oku() {
    if (mesgul())
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    // Session, post id and pointer are copied to locals before the first wait, since reaching them
    // through this afterwards would fail if the window had closed.
    const QPointer<Kapsayici> k(&oturum_);
    const qint64 id = id_;
    const QString kimlik = basla(QStringLiteral("oku"));
    // The client is kept as a local, so it lives in the coroutine's frame until the request has
    // ended.
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<DjPlatformOkuma>> gorev = yanitiBekle(istemci.oku(id, kimlik));
    const IstekYaniti<DjPlatformOkuma> yanit = co_await std::move(gorev);
    const DjPlatformOkuma okuma = yanit.deger.value_or(DjPlatformOkuma{});
    // Stored before bitir, whose return to idle redraws the window and so brings up the card with
    // this reading. Stored later, it would stay unseen until the next redraw.
    if (ben && yanit.deger)
        ben->okuma_ = okuma;
    const QString anahtar = QStringLiteral("oku");
    const QString baslik = QStringLiteral("Sayfadan okunamadı");
    if (!co_await bitir(ben, k, id, anahtar, baslik, true, yanit.hata))
        co_return;
    // A successful request can still bring an empty reading; that is told as "not found on the
    // page", in the error style, though nothing failed.
    if (!okuma.postId.isEmpty() || !okuma.message.isEmpty() || !okuma.permalink.isEmpty())
        dpxBildirim(ben, QStringLiteral("Sayfadaki paylaşım doğrulandı"));
    else
        dpxBildirim(ben, QStringLiteral("Sayfada paylaşım bulunamadı"), {.hata = true});
}

// Cancels the planned publishing after a confirmation. The post itself stays in the calendar as
// cancelled.
QCoro::Task<> GonderiDetayPenceresi::iptalEt() {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Gönderi yayınlanmaz; takvimde \"İptal\" olarak kalır.");
    ayar.maddeler = {djGonderiEtiketi(*d)};
    ayar.tehlike = true;
    const QString baslik = QStringLiteral("Zamanlanmış paylaşım iptal edilsin mi?");
    const QString onay = QStringLiteral("İptal et");
    // The order of the tests matters: the answer is awaited first, then the window is checked, and
    // then its state. While the question was open the window may have closed or another action
    // begun.
    if (!co_await dpxOnay(this, baslik, onay, ayar) || !ben || ben->mesgul())
        co_return;
    const QString anahtar = QStringLiteral("iptal");
    const QString hataBasligi = QStringLiteral("Paylaşım iptal edilemedi");
    const QString tamam = QStringLiteral("Paylaşım iptal edildi");
    co_await kayitGonder(anahtar, hataBasligi, tamam);
}

// Deletes the published post on the platform itself. As this can't be undone, the question names
// the post, its platform id and what else is lost, and carries texts for a second confirmation.
QCoro::Task<> GonderiDetayPenceresi::platformdanKaldir() {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    DjTehlikeliOnay soru;
    soru.baslik = platformAdi(d->platform) + QStringLiteral(" gönderisi kaldırılsın mı?");
    soru.metin = QStringLiteral("Gönderi platformdan KALICI silinecek, geri alınamaz.");
    soru.maddeler << djGonderiEtiketi(*d);
    if (!d->providerPostId.isEmpty())
        soru.maddeler << QStringLiteral("Platform kimliği: ") + d->providerPostId;
    soru.maddeler << QStringLiteral("Beğeniler, yorumlar ve erişim verileri de silinir.");
    soru.onayEtiketi = QStringLiteral("Platformdan kaldır");
    soru.ikinciMetin = soru.metin;
    soru.ikinciOnayEtiketi = QStringLiteral("Evet, kalıcı sil");
    if (!co_await djTehlikeliOnay(this, std::move(soru)) || !ben || ben->mesgul())
        co_return;
    const QString anahtar = QStringLiteral("kaldir");
    const QString hataBasligi = QStringLiteral("Gönderi platformdan kaldırılamadı");
    const QString tamam = QStringLiteral("Gönderi platformdan kaldırıldı");
    co_await kayitGonder(anahtar, hataBasligi, tamam);
}

// Cancel and delete from the platform send the same way: under the action's kept id, then the
// shared ending, and the server's own words in the toast when it gave any.
QCoro::Task<> GonderiDetayPenceresi::kayitGonder(QString anahtar, QString hataBasligi, QString tamam) {
    QPointer<GonderiDetayPenceresi> ben(this);
    const QPointer<Kapsayici> k(&oturum_);
    const qint64 id = id_;
    const QString kimlik = basla(anahtar);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // Any key other than "iptal" deletes from the platform, so a further action sent this way
    // needs its own branch here.
    QCoro::Task<IstekYaniti<DjKayit>> gorev =
        yanitiBekle(anahtar == u"iptal" ? istemci.iptal(id, kimlik) : istemci.platformdanKaldir(id, kimlik));
    const IstekYaniti<DjKayit> yanit = co_await std::move(gorev);
    // The value is read without a test: bitir returned true, so there was no error and the answer
    // is there. The same true vouches for ben.
    if (co_await bitir(ben, k, id, anahtar, hataBasligi, true, yanit.hata))
        dpxBildirim(ben, yanit.deger->mesaj.isEmpty() ? tamam : yanit.deger->mesaj);
}

// Hands the move to the shared flow with the post's state, label and present time. The present
// time is optional, since the planned time may not be readable as a date.
QCoro::Task<> GonderiDetayPenceresi::tasi() {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    const std::optional<QDateTime> mevcut = tarihOku(d->planlananZaman);
    DjTasimaAyari ayar;
    ayar.mesgul = [ben](bool m) {
        if (ben)
            ben->mesgulAyarla(m ? QStringLiteral("tasi") : QString());
    };
    const QString durum = d->durum;
    const QString etiket = djGonderiEtiketi(*d);
    const QString saat = saatMetni(d->planlananZaman);
    co_await dijitalGonderiTasi(this, oturum_, durum, etiket, mevcut, d->id, saat, std::move(ayar));
}

// Removes the post from the calendar through the shared flow, which gets the post's state along
// with its label.
QCoro::Task<> GonderiDetayPenceresi::takvimdenKaldir() {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    DjMesgul mesgulCb = [ben](bool m) {
        if (ben)
            ben->mesgulAyarla(m ? QStringLiteral("sil") : QString());
    };
    const QString durum = d->durum;
    const QString etiket = djGonderiEtiketi(*d);
    const bool silindi = co_await dijitalGonderiSil(this, oturum_, durum, etiket, d->id, std::move(mesgulCb));
    // With the post removed the window has nothing left to show. It closes directly, not through
    // kapat(), which would refuse if the running state were still set.
    if (silindi && ben)
        dpxDiyalogKapat(ben);
}

// Has a new picture made after a confirmation. It ends by itself instead of through bitir, because
// a success must store the new address between reporting the outcome and redrawing.
QCoro::Task<> GonderiDetayPenceresi::gorselYenile() {
    const std::optional<DjGonderiDetay> d = detay();
    if (mesgul() || !d)
        co_return;
    QPointer<GonderiDetayPenceresi> ben(this);
    DpxOnayAyari ayar;
    // The product is named when known, so the user can see what the new picture will be based on.
    if (!d->parametreler.urunAd.isEmpty())
        ayar.maddeler << QStringLiteral("Ürün: ") + d->parametreler.urunAd;
    ayar.maddeler << QStringLiteral("Mevcut görselin yerine yeni görsel gelir.")
                  << QStringLiteral("Üretim 1-2 dakika sürebilir; bu sırada pencere kapatılamaz.");
    const QString baslik = QStringLiteral("Görsel yeniden üretilsin mi?");
    const QString onay = QStringLiteral("Yeniden üret");
    if (!co_await dpxOnay(this, baslik, onay, ayar) || !ben || ben->mesgul())
        co_return;
    const QPointer<Kapsayici> k(&oturum_);
    const qint64 id = id_;
    const QString anahtar = QStringLiteral("gorsel");
    const QString kimlik = basla(anahtar);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<DjGorselYenileme>> gorev = yanitiBekle(istemci.gorselYenile(id, kimlik));
    const IstekYaniti<DjGorselYenileme> yanit = co_await std::move(gorev);
    if (k)
        djGonderiKimlikleri(*k).sonuc(id, anahtar, yanit.hata);
    if (yanit.deger) {
        // A picture made after the window closed is the calendar's to show.
        if (!ben)
            co_return;
        // Kept in the window so that the preview and the approval check use the new picture right
        // away, before the refreshed record arrives. An empty address would wipe out an earlier
        // new picture, so it is ignored.
        if (!yanit.deger->url.isEmpty())
            ben->yeniGorsel_ = yanit.deger->url;
        if (k)
            dijitalTakvimiTazele(*k, {id});
        dpxBildirim(ben, QStringLiteral("Yeni görsel hazır"));
        // Comes after the address is stored, as this redraw is the one that ends the waiting
        // effect and shows the new picture.
        ben->mesgulAyarla({});
        co_return;
    }
    const DjHata h = DjHata::den(yanit.hata);
    // Here just an unclear outcome causes a new reading, since the picture may have been made
    // after all; a 409 doesn't, unlike in the actions that end through bitir.
    if (k && h.belirsiz())
        dijitalTakvimiTazele(*k, {id});
    if (ben) {
        const QString hataBasligi = QStringLiteral("Görsel yeniden üretilemedi");
        const QString metin = h.message();
        co_await dpxHata(ben, hataBasligi, metin);
    }
    if (ben)
        ben->mesgulAyarla({});
}

// Leaves for the editing screen, with the post's id in the route: post 42 gives
// "...gonderi-hazirla?duzenle=42".
void GonderiDetayPenceresi::duzenle() {
    if (mesgul())
        return;
    // Session and route are taken before closing, because the window, and id_ with it, may no
    // longer be usable after dpxDiyalogKapat. The reference points to the session itself and not
    // to the member.
    Kapsayici &oturum = oturum_;
    const QString rota =
        QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?duzenle=") + QString::number(id_);
    dpxDiyalogKapat(this);
    ekranaGit(oturum, rota);
}

// Both close buttons lead here. A running action keeps the window open, so its outcome can still
// be shown.
void GonderiDetayPenceresi::kapat() {
    if (!mesgul())
        dpxDiyalogKapat(this);
}

// Opens the window over baglam and waits until it is closed. The sizes are set once, from the size
// of the window below.
QCoro::Task<> dijitalGonderiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id) {
    auto *pencere = new GonderiDetayPenceresi(oturum, id);
    QPointer<GonderiDetayPenceresi> p(pencere);
    // Nine tenths of the height less 48: 1000 gives 852, so the window may be 640 to 852 high. 500
    // gives 402 for both limits, and 300 gives 222, raised to 320. Without a window below, 760 is
    // used.
    const int yukseklik = baglam && baglam->window() ? int(baglam->window()->height() * 0.9) - 48 : 760;
    pencere->setMaximumWidth(880);
    // 880 wide where there is room, otherwise 48 less than the window below: 800 gives a minimum
    // of 752.
    pencere->setMinimumWidth(
        std::min(880, baglam && baglam->window() ? baglam->window()->width() - 48 : 880));
    pencere->setMaximumHeight(std::max(320, yukseklik));
    pencere->setMinimumHeight(std::min(std::max(320, yukseklik), 640));
    // The dialog's own ways of closing are put under the same rule as kapat(): not while an action
    // runs. A window already destroyed no longer holds the dialog open.
    std::function<bool()> izin = [p] {
        return !p || !p->mesgul();
    };
    co_await djDiyalogAc(baglam, pencere, std::move(izin));
}

} // namespace tarvix
