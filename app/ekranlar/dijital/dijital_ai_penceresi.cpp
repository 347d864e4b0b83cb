/*
 * Shows the AI content dialog and hands the caller the finished result, or nothing if the user
 * drops it. The state object durum_ holds the form's values, the stage and the outcome. User input
 * writes to it, its degisti signal leads to ciz, and ciz refreshes or rebuilds the body for the
 * stage and then redraws the footer. A close from the footer or title bar ends in bitir, while one
 * asked by the dialog frame goes through kapatmaIzni first. Both set kapandi_, after which ciz
 * does nothing, and ac returns what cikis_ holds.
 */
#include "app/ekranlar/dijital/dijital_ai_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_ai_uretim_sahnesi.h"
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_diyalog.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_saglayicilar.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// Plain text format is set on purpose: product names, server messages and generated text go
// through here, and markup characters in them must show as typed. With sar false the label stays
// on one line.
QLabel *yazi(const QString &metin, const QString &stil = {}, bool sar = true) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(sar);
    if (!stil.isEmpty())
        l->setStyleSheet(stil);
    return l;
}

// A message box: an icon, an optional bold title and the text, tinted by its kind.
QWidget *kutu(bool hata, const QString &baslik, const QString &metin, const char *ad) {
    auto *k = new QFrame;
    k->setObjectName(QLatin1String(ad));
    // The style is bound to the object name, so the border and background stay on this frame. A
    // bare rule would also reach the labels inside it. djStil fills in the colour names first,
    // then arg puts the name into %1.
    k->setStyleSheet(djStil(hata ? QStringLiteral("#%1{background:{kirmizi50};border:1px solid {kirmizi200};"
                                                  "border-radius:10px;}")
                                 : QStringLiteral("#%1{background:{amber50};border:1px solid {amber200};"
                                                  "border-radius:10px;}"))
                         .arg(QLatin1String(ad)));
    auto *s = dpxYatayDuzen(k, 10, {12, 10, 12, 10});
    s->addWidget(new IkonEtiketi(hata ? Ikon{0xf06a} : Ikon{0xf071}, 15,
                                 QColor::fromRgba(hata ? Tema::Palet::kirmizi600 : Tema::Palet::amber600)),
                 0, Qt::AlignTop);
    auto *d = dpxDikeyDuzen(nullptr, 2);
    if (!baslik.isEmpty())
        d->addWidget(yazi(baslik, djStil(hata ? QStringLiteral("font-weight:700;color:{kirmizi700};")
                                              : QStringLiteral("font-weight:700;color:{amber800};"))));
    auto *m = yazi(
        metin, djStil(hata ? QStringLiteral("color:{kirmizi700};") : QStringLiteral("color:{amber800};")));
    m->setObjectName(QStringLiteral("kutuMetni"));
    d->addWidget(m);
    s->addLayout(d, 1);
    return k;
}

// A result card: a field label and the content under it.
QWidget *sonucKarti(const QString &etiket, const QString &metin, const char *ad) {
    auto *k = new QFrame;
    k->setObjectName(QLatin1String(ad));
    k->setStyleSheet(
        djStil(QStringLiteral("#%1{background:{beyaz};border:1px solid {gri200};border-radius:10px;}"))
            .arg(QLatin1String(ad)));
    auto *d = dpxDikeyDuzen(k, 6, {12, 10, 12, 12});
    d->addWidget(yazi(etiket, djStil(QStringLiteral("font-size:12px;font-weight:700;color:{gri500};"))));
    auto *m = yazi(metin, djStil(QStringLiteral("color:{gri900};font-size:13px;")));
    m->setObjectName(QStringLiteral("kartMetni"));
    // Lets the user copy the generated text straight from the card, by mouse or keyboard.
    m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    d->addWidget(m);
    return k;
}

// A product's square thumbnail (40 on the card, 34 in rows); a placeholder without a picture.
class UrunResmi : public QWidget {
public:
    UrunResmi(Kapsayici &oturum, const QString &adres, int boy, QWidget *ust = nullptr) : QWidget(ust) {
        setFixedSize(boy, boy);
        // Without an address nothing is requested; resim_ stays null and paintEvent draws the
        // placeholder.
        if (adres.isEmpty())
            return;
        // The picture arrives later in resim_, so the first paints may still show the placeholder.
        // It is reduced to 96 px in width before it is kept, so a long product list does not hold
        // full-size photos: 1200 x 600 becomes 96 x 48.
        djResmiGetir(oturum, adres, this, &resim_,
                     [](const QImage &r) { return r.scaledToWidth(96, Qt::SmoothTransformation); });
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(yol, QColor::fromRgba(Tema::Palet::gri100));
        // The clip holds for both the placeholder and the picture, so the picture gets the same
        // rounded corners as the grey ground.
        p.setClipPath(yol);
        if (resim_.isNull()) {
            p.setPen(QColor::fromRgba(Tema::Palet::gri400));
            // The icon's size follows the box: 18 for a 40 px box, 15 for a 34 px one.
            const QFont f = ikonYaziTipi(IkonStili::Dolu, width() / 2.0 - 2);
            p.setFont(f);
            p.drawText(rect(), Qt::AlignCenter, QString(QChar(0xf03e)));
            return;
        }
        // Fills the square and crops what hangs over, centred. A 96 x 48 picture in a 40 px box
        // scales to 80 x 40 and is drawn from x = -20, so 20 px are cut on either side.
        QSizeF b = resim_.size();
        b.scale(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF((width() - b.width()) / 2, (height() - b.height()) / 2, b.width(), b.height()),
                    resim_);
    }

private:
    QImage resim_;
};

// A frame that acts like a button: the drop area and the product rows use it, because they hold a
// whole layout where a button holds a label.
class TiklanirCerceve : public QFrame {
public:
    explicit TiklanirCerceve(std::function<void()> tik) : tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *o) override {
        QFrame::mouseReleaseEvent(o);
        // The click counts only if the pointer is still inside on release, so the user can press,
        // slide off and cancel. tik_ runs last because it can lead to a redraw that replaces this
        // very frame.
        if (tik_ && rect().contains(o->position().toPoint()))
            tik_();
    }

private:
    std::function<void()> tik_;
};

} // namespace

// Only declared in the class and defined here, so users of the class do not need the brand
// provider's type. It keeps the watch alive as long as the dialog does.
struct DijitalAiPenceresi::MarkaIzlemesi {
    DijitalMarkaSecenekleriSaglayici::Izleme izleme;
};

// The strings are taken by value so that the coroutine owns them. oturum is only referenced and
// has to outlive the dialog.
QCoro::Task<std::optional<DjAiSonucu>> dijitalAiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 marka,
                                                          QString platform, QString tur) {
    auto *p = new DijitalAiPenceresi(oturum, marka, platform, tur,
                                     DjAiPencereDurumu::istemciden(dijitalIstemciProvider(oturum)));
    co_return co_await DijitalAiPenceresi::ac(baglam, p);
}

// Shows the dialog and waits for its end. Apart from the entry above, it also takes a dialog built
// by the caller, for example one with its own Istekler.
QCoro::Task<std::optional<DjAiSonucu>> DijitalAiPenceresi::ac(QWidget *baglam, DijitalAiPenceresi *pencere) {
    // The result slot is shared and fetched before the wait, because the dialog may already be
    // deleted when the wait ends. Reading pencere->cikis_ after it could touch freed memory.
    const std::shared_ptr<std::optional<DjAiSonucu>> cikis = pencere->cikis_;
    // Asked when the frame wants to close. A dialog that is already gone has nothing to protect,
    // so the answer is yes.
    std::function<bool()> izin = [p = QPointer(pencere)] {
        return !p || p->kapatmaIzni();
    };
    co_await djDiyalogAc(baglam, pencere, std::move(izin));
    co_return *cikis;
}

// Builds the fixed frame once: title band, scrolling body, footer band and the two lines between
// them. Later changes only swap the body widget and the footer's content.
DijitalAiPenceresi::DijitalAiPenceresi(Kapsayici &oturum, qint64 marka, const QString &platform,
                                       const QString &tur, DjAiPencereDurumu::Istekler istekler, QWidget *ust,
                                       DjSahneSaati *saat)
    : QWidget(ust), oturum_(oturum), saat_(saat) {
    setObjectName(QStringLiteral("aiPenceresi"));
    // paintEvent draws a rounded white box; without this attribute the corners outside the curve
    // would be filled with the system background.
    setAttribute(Qt::WA_NoSystemBackground);
    setMaximumWidth(kEnFazlaGenislik);
    durum_ = new DjAiPencereDurumu(marka, platform, tur, std::move(istekler), this);
    connect(durum_, &DjAiPencereDurumu::degisti, this, &DijitalAiPenceresi::ciz);
    // Kept in a member so that another chooser can take its place. It returns an empty path when
    // the user cancels, which referansSec treats as no choice.
    dosyaSecici_ = [](QWidget *ust) {
        return QFileDialog::getOpenFileName(ust, QStringLiteral("Görsel seç"), dpxDosyaKlasoru(),
                                            QStringLiteral("Görsel (*.jpg *.jpeg *.png *.webp)"));
    };

    auto *d = dpxDikeyDuzen(this, 0);
    auto *baslik = new QWidget;
    baslikBandi_ = baslik;
    auto *bs = dpxYatayDuzen(baslik, 10, {20, 14, 12, 12});
    bs->addWidget(new IkonEtiketi(Ikon{0xf0d0}, 18, QColor::fromRgba(Tema::Palet::mor600)), 0, Qt::AlignTop);
    auto *bd = dpxDikeyDuzen(nullptr, 2);
    auto *t = yazi(QStringLiteral("Zelpa AI ile oluştur"));
    t->setFont(dpxYazi(16, QFont::ExtraBold));
    t->setStyleSheet(djStil(QStringLiteral("color:{gri900};")));
    bd->addWidget(t);
    bd->addWidget(
        yazi(QStringLiteral("Brief verin; metin, hashtag, alt metin ve görsel birlikte hazırlansın."),
             djStil(QStringLiteral("color:{gri500};font-size:12px;"))));
    bs->addLayout(bd, 1);
    auto *kapat = new DpxKapatDugmesi;
    kapat->setObjectName(QStringLiteral("aiKapat"));
    QPointer<DijitalAiPenceresi> ben(this);
    // The task kapatIstendi returns is dropped; QCoro starts it at once and it carries on by
    // itself. It may therefore still be waiting when the dialog dies, which sonucuBirak checks
    // for.
    connect(kapat, &QAbstractButton::clicked, this, [ben] {
        if (ben)
            ben->kapatIstendi();
    });
    kapat_ = kapat;
    bs->addWidget(kapat, 0, Qt::AlignTop);
    d->addWidget(baslik);
    auto *cizgi = new QFrame;
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(djStil(QStringLiteral("background:{gri200};")));
    d->addWidget(cizgi);
    kaydirma_ = dpxDikeyKaydirma();
    kaydirma_->viewport()->setAutoFillBackground(false);
    d->addWidget(kaydirma_, 1);
    auto *cizgi2 = new QFrame;
    cizgi2->setFixedHeight(1);
    cizgi2->setStyleSheet(djStil(QStringLiteral("background:{gri200};")));
    d->addWidget(cizgi2);
    altBant_ = new QWidget;
    alt_ = dpxYatayDuzen(altBant_, 8, {20, 12, 20, 12});
    d->addWidget(altBant_);

    yetki_ = dijitalYetkiProvider(oturum_).izle(0);
    // A change of rights touches only the footer, so whatever the user is typing in the body is
    // left alone.
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalAiPenceresi::altiCiz);
    markalar_ = std::make_unique<MarkaIzlemesi>();
    markalar_->izleme = dijitalMarkaSecenekleriProvider(oturum_).izle(0);
    connect(&markalar_->izleme.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalAiPenceresi::markalariCiz);
    // Must stay last: the first drawing reads the rights through altiCiz and dereferences
    // markalar_ through markalariCiz, and it needs kaydirma_, kapat_ and alt_ to exist.
    ciz();
}

DijitalAiPenceresi::~DijitalAiPenceresi() {
    // bitir or kapatmaIzni may have called kapat already, so kapat has to bear a second call.
    if (durum_)
        durum_->kapat();
}

void DijitalAiPenceresi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    boyutla();
}

// Sets the height limits from the window's height and the body's wish. In a window 1000 px high
// the maximum is 920: a body that wants 600 gets a minimum of 600, one that wants 1500 is held at
// 920 and scrolls.
void DijitalAiPenceresi::boyutla() {
    // The dialog lays the box out by its limits: at most 92 % of the window, else the body's own.
    QWidget *w = window();
    // Without a parent window the dialog is its own window, and taking 92 % of itself would shrink
    // it with each call.
    if (!w || w == this)
        return;
    const int enFazla = int(w->height() * 0.92);
    setMaximumHeight(enFazla);
    setMinimumHeight(std::min(enFazla, sizeHint().height()));
}

QSize DijitalAiPenceresi::sizeHint() const {
    // As wide as the frame allows and as tall as the stage's body, the window's 92 % at most
    // (showEvent); the body scrolls beyond that.
    const QWidget *g = kaydirma_->widget();
    // Wrapped text is measured a little narrower than the frame. Fewer characters per line can
    // only make it taller, so the height is rather too large than too small.
    const int icGenislik = kEnFazlaGenislik - 20;
    int govde = g ? (g->hasHeightForWidth() ? g->heightForWidth(icGenislik) : g->sizeHint().height()) : 200;
    // A negative heightForWidth means the layout gives no answer for that width; the plain size
    // hint is used then.
    if (govde < 0)
        govde = g->sizeHint().height();
    // The 2 stands for the two separator lines of 1 px each.
    return {kEnFazlaGenislik, baslikBandi_->sizeHint().height() + 2 + govde + altBant_->sizeHint().height()};
}

void DijitalAiPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

bool DijitalAiPenceresi::uretebilir() const {
    // Only once the server has said the user may create: a right still loading is not held.
    return yetki_.gecerli() && dijital::djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("create"));
}

QWidget *DijitalAiPenceresi::govde() const {
    return kaydirma_->widget();
}

// Brings the view in line with durum_ after each change. A new stage gets a new body; within the
// same stage the form and the production scene are updated in place, while the result and error
// bodies are rebuilt.
void DijitalAiPenceresi::ciz() {
    // kapat or a late answer may still signal while the dialog is closing; nothing is drawn then.
    if (kapandi_)
        return;
    if (cizilenAsama_ != durum_->asama) {
        // cizilenAsama_ is the stage the body was last built for, so this branch runs once per
        // change of stage.
        govdeyiKur();
    } else if (durum_->asama == DjAiAsama::form) {
        formuTazele();
    } else if (durum_->asama == DjAiAsama::uretim && sahne_) {
        // The running scene is fed new values instead of being replaced, so its animation does not
        // start over. Without a planned picture there is no ratio to follow and 16:9 stands in.
        const DjAiPencereDurumu &s = *durum_;
        sahne_->guncelle({.adim = s.adim,
                          .metinSatiri = true,
                          .gorselSatiri = s.gorselPlanli,
                          .metinBitti = s.taslak.has_value(),
                          .oran = s.gorselPlanli ? djAiOranDegeri(s.oran) : 16.0 / 9.0});
    } else {
        govdeyiKur();
    }
    // During production the close button is off. Other ways of closing are held back by
    // kapatmaIzni, so the two have to agree on the stage.
    const bool uretimde = durum_->asama == DjAiAsama::uretim;
    kapat_->setEnabled(!uretimde);
    kapat_->setToolTip(uretimde ? QStringLiteral("Üretim sürerken kapatılamaz") : QStringLiteral("Kapat"));
    altiCiz();
}

// Replaces the whole body with one for the current stage and notes that stage for ciz.
void DijitalAiPenceresi::govdeyiKur() {
    cizilenAsama_ = durum_->asama;
    // These point into the old body, which is about to go. Null also tells formuTazele and
    // markalariCiz that no form is shown, and altiCiz that there is no error box to scroll to, so
    // a new pointer into the body belongs in this list.
    sahne_ = nullptr;
    markaSecici_ = nullptr;
    konu_ = nullptr;
    referansKutusu_ = urunAlani_ = urunKarti_ = urunListesi_ = oranAlani_ = formHatasi_ = nullptr;
    arama_ = nullptr;
    auto *tasiyici = new QWidget;
    tasiyici->setObjectName(QStringLiteral("aiGovde"));
    auto *d = dpxDikeyDuzen(tasiyici, 14, {20, 16, 20, 18});
    const DjAiPencereDurumu &s = *durum_;
    switch (s.asama) {
    case DjAiAsama::form:
        formuKur(d);
        break;
    case DjAiAsama::uretim:
        sahne_ = new DijitalAiUretimSahnesi({.adim = s.adim,
                                             .metinSatiri = true,
                                             .gorselSatiri = s.gorselPlanli,
                                             .metinBitti = s.taslak.has_value(),
                                             .oran = s.gorselPlanli ? djAiOranDegeri(s.oran) : 16.0 / 9.0},
                                            saat_);
        d->addWidget(sahne_);
        break;
    case DjAiAsama::sonuc:
        sonucuKur(d);
        break;
    case DjAiAsama::hata:
        hataGovdesiniKur(d);
        break;
    }
    d->addStretch(1);
    // Taken out first because QScrollArea::setWidget deletes the widget it still holds at once.
    // deleteLater lets code that is still running in the old body return before it goes.
    QWidget *eski = kaydirma_->takeWidget();
    kaydirma_->setWidget(tasiyici);
    if (eski)
        eski->deleteLater();
    // The new body's size is known only after its layout has run, hence the next event loop turn.
    // Before the first show this is left to showEvent.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { boyutla(); });
}

// Builds the form from the values in durum_, so a form that is opened again after an error still
// holds the user's entries. The parts that depend on other fields start as empty containers and
// are filled by formuTazele at the end.
void DijitalAiPenceresi::formuKur(QVBoxLayout *d) {
    DjAiPencereDurumu *s = durum_;
    QPointer<DijitalAiPenceresi> ben(this);
    // Makes a selector whose cleared value falls back to yedek, so the state never gets an empty
    // code from it. The setters given below only write a field and redraw nothing.
    const auto secici = [](const QList<DjAiSecenek> &tablo, const QString &deger, QStringView yedek,
                           std::function<void(QString)> ata) {
        auto *w = new DpxSecici<QString>(
            deger, djAiSecimler(tablo),
            [ata, yedek = yedek.toString()](const QString &v) { ata(v.isEmpty() ? yedek : v); });
        return w;
    };
    markaSecici_ = new DpxSecici<qint64>(s->marka, {}, [ben](const qint64 &v) {
        if (ben)
            ben->durum_->markaSec(v);
    });
    markaSecici_->setObjectName(QStringLiteral("markaSecici"));
    d->addWidget(
        new DpxAlan(QStringLiteral("Marka"), false, markaSecici_,
                    QStringLiteral("Müşteri seçilirse içerik o markanın diliyle üretilir. Ürün kataloğu "
                                   "yalnız kendi markanızda kullanılır.")));
    // Fills the selector just made with an empty list. The names may have been loaded already, in
    // which case no further signal would come to do it.
    markalariCiz();
    auto *platform =
        secici(djAiPlatformlari(), s->platform, kDjAiPlatform, [s](QString v) { s->platform = v; });
    auto *tur = secici(djAiIcerikTurleri(), s->tur, kDjAiIcerikTuru, [s](QString v) { s->tur = v; });
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Platform"), false, platform),
                              new DpxAlan(QStringLiteral("Tür"), false, tur)));
    auto *amac = secici(djAiAmaclari(), s->amac, kDjAiAmac, [s](QString v) { s->amac = v; });
    auto *ton = secici(djAiTonlari(), s->ton, kDjAiTon, [s](QString v) { s->ton = v; });
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Amaç"), false, amac),
                              new DpxAlan(QStringLiteral("Ton"), false, ton)));
    konu_ = new DjSinirliGirdi({.metin = s->konu,
                                .sinir = DjAiPencereDurumu::kKonuSiniri,
                                .ipucu = QStringLiteral("Örn. Sonbahar koleksiyonunda %20 indirim"),
                                .enAzSatir = 1,
                                .enCokSatir = 1,
                                .otomatikOdak = true,
                                .degisince = [ben](const QString &m) {
                                    if (ben)
                                        ben->durum_->konuAyarla(m);
                                }});
    konu_->setObjectName(QStringLiteral("konuGirdisi"));
    konu_->alan()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    konu_->alan()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->addWidget(new DpxAlan(QStringLiteral("Konu"), true, konu_));
    // Only the container is made here; referansiCiz swaps its content between the drop area and
    // the finished picture.
    referansKutusu_ = new QWidget;
    new QVBoxLayout(referansKutusu_);
    referansKutusu_->layout()->setContentsMargins(0, 0, 0, 0);
    referansKutusu_->layout()->setSpacing(6);
    d->addWidget(new DpxAlan(QStringLiteral("Kendi görselin"), false, referansKutusu_));

    auto *urunGovdesi = new QWidget;
    auto *ud = dpxDikeyDuzen(urunGovdesi, 8);
    urunKarti_ = new QWidget;
    new QVBoxLayout(urunKarti_);
    urunKarti_->layout()->setContentsMargins(0, 0, 0, 0);
    ud->addWidget(urunKarti_);
    // Each edit asks durum_ for the products again with the text typed so far.
    arama_ = new DpxGirdi({.metin = s->sorgu(),
                           .ipucu = QStringLiteral("Ürün adı, kodu ya da barkodu ile ara"),
                           .degisti = [ben](const QString &m) {
                               if (ben)
                                   ben->durum_->urunleriGetir(m, false);
                           }});
    arama_->setObjectName(QStringLiteral("urunArama"));
    ud->addWidget(arama_);
    urunListesi_ = new QWidget;
    urunListesi_->setObjectName(QStringLiteral("urunListesi"));
    // A fixed height gives the spinner, the error, the empty note and the rows the same room, so
    // the fields below do not jump while a search runs.
    urunListesi_->setFixedHeight(168);
    new QVBoxLayout(urunListesi_);
    urunListesi_->layout()->setContentsMargins(0, 0, 0, 0);
    ud->addWidget(urunListesi_);
    urunAlani_ = new DpxAlan(QStringLiteral("Ürün referansı"), false, urunGovdesi,
                             QStringLiteral("İsteğe bağlı. Ürün seçilirse konu boşsa ürün adıyla dolar."));
    d->addWidget(urunAlani_);

    auto *detay =
        new DjSinirliGirdi({.metin = s->detay,
                            .sinir = DjAiPencereDurumu::kDetaySiniri,
                            .ipucu = QStringLiteral("Kampanya, hedef kitle, faydalar ve özel notlar…"),
                            .enAzSatir = 3,
                            .enCokSatir = 6,
                            .degisince = [s](const QString &m) {
                                s->detay = m;
                            }});
    detay->setObjectName(QStringLiteral("detayGirdisi"));
    d->addWidget(new DpxAlan(QStringLiteral("Öne çıkarılacak bilgiler"), false, detay));
    auto *cagri = new DjSinirliGirdi({.metin = s->cagri,
                                      .sinir = DjAiPencereDurumu::kCagriSiniri,
                                      .ipucu = QStringLiteral("Örn. Detaylı bilgi için bize ulaşın"),
                                      .enAzSatir = 1,
                                      .enCokSatir = 1,
                                      .degisince = [s](const QString &m) {
                                          s->cagri = m;
                                      }});
    cagri->setObjectName(QStringLiteral("cagriGirdisi"));
    cagri->alan()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cagri->alan()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *dil = secici(djAiDilleri(), s->dil, kDjAiDil, [s](QString v) { s->dil = v; });
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Eylem çağrısı"), false, cagri),
                              new DpxAlan(QStringLiteral("Dil"), false, dil), 3, 2));

    auto *kutular = new QWidget;
    auto *kd = dpxDikeyDuzen(kutular, 6);
    kd->addWidget(new DpxOnayKutusu(s->hashtagEkle, QStringLiteral("Hashtag ekle"), {},
                                    [s](bool v) { s->hashtagEkle = v; }));
    gorselKutusu_ = new DpxOnayKutusu(s->gorselUret, QStringLiteral("Görsel de üret"), {}, [ben](bool v) {
        if (!ben)
            return;
        // Writing the field signals nothing, so the form is refreshed by hand: the ratio field and
        // the note on the chosen product both depend on this box.
        ben->durum_->gorselUret = v;
        ben->formuTazele();
    });
    gorselKutusu_->setObjectName(QStringLiteral("gorselUret"));
    kd->addWidget(gorselKutusu_);
    kd->addWidget(
        new DpxOnayKutusu(s->altMetinUret, QStringLiteral("Alt metin üret"),
                          QStringLiteral("Görme engelli kullanıcılar için; Instagram gönderisine eklenir."),
                          [s](bool v) { s->altMetinUret = v; }));
    auto *oran = secici(djAiOranlari(), s->oran, kDjAiOran, [s](QString v) { s->oran = v; });
    oranAlani_ = new DpxAlan(QStringLiteral("Görsel oranı"), false, oran);
    auto *sag = new QWidget;
    auto *sd = dpxDikeyDuzen(sag);
    sd->addWidget(oranAlani_);
    sd->addStretch(1);
    d->addWidget(new DpxIkili(kutular, sag));
    formHatasi_ = new QWidget;
    // Under the form's fields, below the fold of a short window: it comes into view.
    dpxGosterilinceGoruneKaydir(formHatasi_);
    new QVBoxLayout(formHatasi_);
    formHatasi_->layout()->setContentsMargins(0, 0, 0, 0);
    d->addWidget(formHatasi_);
    formuTazele();
}

// Puts the own brand first, then the loaded customers, and selects the state's brand again. It
// runs when the form is built and when the customer list changes.
void DijitalAiPenceresi::markalariCiz() {
    // The list can arrive in a stage without a form; formuKur calls this again when the next form
    // is built.
    if (!markaSecici_)
        return;
    QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Kendi marka")}};
    bool var = false;
    const auto &izleme = markalar_->izleme;
    if (izleme.gecerli() && izleme.durum().deger)
        for (const DjCariSecenek &c : *izleme.durum().deger) {
            // A customer without a name is listed by number: id 7 becomes "Müşteri #7".
            l << DpxSecenek<qint64>{c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad};
            var = var || c.id == durum_->marka;
        }
    // A chosen customer must stay visible even if the list is still loading, failed or does not
    // contain it. With marka 42 and no list yet, the options are 0 and 42 "Seçili müşteri"; once
    // 42 arrives in the list, its real name takes over.
    if (durum_->marka > 0 && !var)
        l << DpxSecenek<qint64>{durum_->marka, QStringLiteral("Seçili müşteri")};
    markaSecici_->setOgeler(l);
    markaSecici_->setDeger(durum_->marka);
}

QStringList DijitalAiPenceresi::markaEtiketleri() const {
    QStringList l;
    if (markaSecici_)
        for (const DpxSecenek<qint64> &o : markaSecici_->ogeler())
            l << o.etiket;
    return l;
}

QString DijitalAiPenceresi::gosterilenMarka() const {
    return markaSecici_ ? markaSecici_->currentText() : QString();
}

// Updates the parts of the form that depend on the state. The input fields themselves are kept, so
// focus and cursor survive a refresh that comes while the user types.
void DijitalAiPenceresi::formuTazele() {
    if (!konu_)
        return;
    const DjAiPencereDurumu &s = *durum_;
    // The text is set only if it differs, for example when durum_ changed the subject itself.
    // setPlainText moves the cursor to the start and clears the undo history, which would disturb
    // every keystroke.
    if (konu_->metin() != s.konu)
        konu_->alan()->setPlainText(s.konu);
    if (auto *k = static_cast<DpxOnayKutusu *>(gorselKutusu_)) {
        k->setDeger(s.gorselUret);
        k->setAltSatir(s.referans ? QStringLiteral("Kendi görseliniz yüklü; yeni görsel isteğe bağlı.")
                                  : QString());
    }
    oranAlani_->setVisible(s.gorselUret);
    // The product field belongs to the own brand (0) and disappears as soon as a customer is
    // chosen.
    urunAlani_->setVisible(s.marka == 0);
    if (markaSecici_)
        markaSecici_->setDeger(s.marka);
    referansiCiz();
    urunleriCiz();
    // The old box is cleared even when there is no new error, or a corrected form would go on
    // showing the last refusal.
    dpxDuzeniSonraBosalt(formHatasi_->layout());
    if (s.formHatasi)
        formHatasi_->layout()->addWidget(kutu(true, {}, *s.formHatasi, "formHatasi"));
    // Hiding the empty box matters for the next refusal too: the scroll set up in formuKur reacts
    // to the box being shown.
    formHatasi_->setVisible(s.formHatasi.has_value());
}

// Draws one of two views: the finished picture with "Kaldır", or the drop area, which also shows
// the drag, the upload and its error.
void DijitalAiPenceresi::referansiCiz() {
    dpxDuzeniSonraBosalt(referansKutusu_->layout());
    // eventFilter compares against this pointer, so it is cleared before the old area goes and set
    // only when a new one exists.
    birakmaAlani_ = nullptr;
    const DjAiPencereDurumu &s = *durum_;
    QPointer<DijitalAiPenceresi> ben(this);
    if (s.referans) {
        auto *k = new QFrame;
        k->setObjectName(QStringLiteral("referansHazir"));
        k->setStyleSheet(djStil(QStringLiteral("#referansHazir{background:{gri50};border:1px solid {gri200};"
                                               "border-radius:10px;}")));
        auto *r = dpxYatayDuzen(k, -1, {10, 8, 10, 8});
        r->addWidget(new UrunResmi(oturum_, s.referans->url, 44));
        r->addWidget(
            yazi(QStringLiteral("Görsel hazır. Zelpa AI metni bu görsele göre yazar; görsel gönderiye de "
                                "eklenir."),
                 djStil(QStringLiteral("color:{gri700};font-size:12px;"))),
            1);
        r->addWidget(new DpxDugme({.etiket = QStringLiteral("Kaldır"), .eylem = [ben] {
                                       if (ben)
                                           ben->durum_->referansKaldir();
                                   }}));
        referansKutusu_->layout()->addWidget(k);
        return;
    }
    auto *alan = new TiklanirCerceve([ben] {
        if (ben)
            ben->referansSec();
    });
    alan->setObjectName(QStringLiteral("birakmaAlani"));
    // No second file can be dropped while one is being uploaded; referansSec blocks the click in
    // the same way.
    alan->setAcceptDrops(!s.yukleniyor);
    alan->installEventFilter(this);
    alan->setStyleSheet(
        djStil(s.suruklemede ? QStringLiteral("#birakmaAlani{background:{mor50};border:2px dashed {mor500};"
                                              "border-radius:10px;}")
                             : QStringLiteral("#birakmaAlani{background:{gri50};border:2px dashed {gri300};"
                                              "border-radius:10px;}")));
    auto *r = dpxYatayDuzen(alan, 8, {14, 14, 14, 14});
    if (s.yukleniyor)
        r->addWidget(new DpxDonenSimge(13, Tema::Palet::mor600));
    else
        r->addWidget(new IkonEtiketi(Ikon{0xf093}, 15, QColor::fromRgba(Tema::Palet::gri500)));
    auto *m =
        yazi(s.yukleniyor    ? QStringLiteral("Görsel yükleniyor…")
             : s.suruklemede ? QStringLiteral("Bırakın")
                             : QStringLiteral("Tıkla ya da sürükle bırak — JPG, PNG, WEBP. Metin bu görsele "
                                              "göre yazılır."),
             djStil(QStringLiteral("color:{gri600};font-size:12px;")));
    m->setObjectName(QStringLiteral("birakmaMetni"));
    r->addWidget(m, 1);
    birakmaAlani_ = alan;
    referansKutusu_->layout()->addWidget(alan);
    if (s.yuklemeHatasi)
        referansKutusu_->layout()->addWidget(kutu(true, {}, *s.yuklemeHatasi, "yuklemeHatasi"));
}

// Handles drag and drop for the drop area, which is a plain frame without handlers of its own.
// Events of other objects, and other kinds of event, go on to the base class.
bool DijitalAiPenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == birakmaAlani_ && birakmaAlani_) {
        switch (olay->type()) {
        case QEvent::DragEnter: {
            auto *e = static_cast<QDragEnterEvent *>(olay);
            // Checked again although acceptDrops is off during an upload, since the upload can
            // begin before the area is redrawn.
            if (durum_->yukleniyor || !e->mimeData()->hasUrls())
                return false;
            e->acceptProposedAction();
            durum_->suruklemede = true;
            // The redraw waits for the next event loop turn, because referansiCiz replaces the
            // very widget this event is being delivered to.
            QTimer::singleShot(0, this, [this] { referansiCiz(); });
            return true;
        }
        case QEvent::DragLeave:
            durum_->suruklemede = false;
            QTimer::singleShot(0, this, [this] { referansiCiz(); });
            return true;
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(olay);
            durum_->suruklemede = false;
            QString yol;
            // Takes the first local file and ignores the rest: a web link, a.png and b.png give
            // a.png. A web link alone passes DragEnter, which only asks for URLs, and leaves yol
            // empty here.
            for (const QUrl &u : e->mimeData()->urls())
                if (u.isLocalFile()) {
                    yol = u.toLocalFile();
                    break;
                }
            e->acceptProposedAction();
            QPointer<DjAiPencereDurumu> s(durum_);
            // Put off until the drop event has returned, since starting the upload can replace the
            // area. With no local file there is nothing to upload, and degisti is sent only to
            // take the "Bırakın" look away again.
            QTimer::singleShot(0, this, [s, yol] {
                if (s && !yol.isEmpty())
                    s->referansYukle(yol);
                else if (s)
                    Q_EMIT s->degisti();
            });
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// The click's counterpart to a drop: both end in durum_->referansYukle with one local path.
void DijitalAiPenceresi::referansSec() {
    if (durum_->yukleniyor || !dosyaSecici_)
        return;
    const QString yol = dosyaSecici_(this);
    if (!yol.isEmpty())
        durum_->referansYukle(yol);
}

// Redraws the chosen product's card and the result list under it; both are rebuilt from durum_ on
// every refresh.
void DijitalAiPenceresi::urunleriCiz() {
    const DjAiPencereDurumu &s = *durum_;
    QPointer<DijitalAiPenceresi> ben(this);
    dpxDuzeniSonraBosalt(urunKarti_->layout());
    if (s.urun) {
        auto *k = new QFrame;
        k->setObjectName(QStringLiteral("seciliUrun"));
        k->setStyleSheet(djStil(QStringLiteral("#seciliUrun{background:{mor50};border:1px solid {mor300};"
                                               "border-radius:10px;}")));
        auto *r = dpxYatayDuzen(k, 10, {10, 8, 10, 8});
        r->addWidget(new UrunResmi(oturum_, s.urun->gorselUrl, 40));
        auto *m = dpxDikeyDuzen(nullptr, 2);
        m->addWidget(
            yazi(djAiUrunAdi(*s.urun), djStil(QStringLiteral("font-weight:700;color:{gri900};")), false));
        m->addWidget(yazi(s.gorselUret
                              ? QStringLiteral("Görsel bu ürünün fotoğrafı referans alınarak üretilir.")
                              : QStringLiteral("Görsel üretimi kapalı; ürün yalnız görsel üretiminde "
                                               "kullanılır."),
                          djStil(QStringLiteral("color:{gri600};font-size:12px;"))));
        r->addLayout(m, 1);
        r->addWidget(new DpxDugme({.etiket = QStringLiteral("Kaldır"), .eylem = [ben] {
                                       if (ben)
                                           ben->durum_->urunKaldir();
                                   }}));
        urunKarti_->layout()->addWidget(k);
    }
    urunKarti_->setVisible(s.urun.has_value());
    dpxDuzeniSonraBosalt(urunListesi_->layout());
    // A list that was never loaded counts as empty here; the branches below then tell loading,
    // error and no match apart.
    const QList<DjUrun> liste = s.urunListesi.value_or(QList<DjUrun>());
    auto *kutuW = new QFrame;
    kutuW->setObjectName(QStringLiteral("urunKutusu"));
    kutuW->setStyleSheet(djStil(QStringLiteral("#urunKutusu{background:{beyaz};border:1px solid {gri200};"
                                               "border-radius:10px;}")));
    auto *kd = dpxDikeyDuzen(kutuW, -1, {1, 1, 1, 1});
    // The spinner and the error appear only when there are no rows to show. While a new search
    // runs, the previous rows stay in place.
    if (s.urunYukleniyor && liste.isEmpty()) {
        kd->addWidget(DpxDonenSimge::halka(), 0, Qt::AlignCenter);
    } else if (s.urunHatasi && liste.isEmpty()) {
        auto *m = yazi(*s.urunHatasi, djStil(QStringLiteral("color:{kirmizi600};font-size:12px;")));
        m->setAlignment(Qt::AlignCenter);
        m->setObjectName(QStringLiteral("urunHatasi"));
        kd->addWidget(m);
    } else if (liste.isEmpty()) {
        auto *m =
            yazi(QStringLiteral("Görselli ürün bulunamadı."), djStil(QStringLiteral("color:{gri500};")));
        m->setAlignment(Qt::AlignCenter);
        kd->addWidget(m);
    } else {
        auto *kay = dpxDikeyKaydirma();
        auto *ic = new QWidget;
        auto *id = dpxDikeyDuzen(ic, 2, {4, 4, 4, 4});
        for (const DjUrun &u : liste) {
            const bool secili = s.urun && s.urun->id == u.id;
            // The product is captured by value: liste is local to this call, while the row may be
            // clicked long after it.
            auto *satir = new TiklanirCerceve([ben, u] {
                if (ben)
                    ben->durum_->urunSec(u);
            });
            satir->setObjectName(QStringLiteral("urunSatiri"));
            satir->setProperty("urunId", u.id);
            satir->setAttribute(Qt::WA_Hover);
            satir->setStyleSheet(
                djStil(secili ? QStringLiteral("#urunSatiri{background:{mor50};border-radius:8px;}")
                              : QStringLiteral("#urunSatiri{border-radius:8px;}"
                                               "#urunSatiri:hover{background:{gri50};}")));
            auto *r = dpxYatayDuzen(satir, 8, {6, 4, 6, 4});
            r->addWidget(new UrunResmi(oturum_, u.gorselUrl, 34));
            auto *m = dpxDikeyDuzen(nullptr, 0);
            m->addWidget(
                yazi(djAiUrunAdi(u), djStil(QStringLiteral("color:{gri900};font-weight:600;")), false));
            // The second line joins what is known: code A12, barcode 555 and 3 pictures give "A12
            // · 555 · 3 görsel". A barcode equal to the code is not repeated, and a single picture
            // is not mentioned.
            QStringList ikinci;
            if (!u.kod.isEmpty())
                ikinci << u.kod;
            if (!u.barkod.isEmpty() && u.barkod != u.kod)
                ikinci << u.barkod;
            if (u.gorselSayisi > 1)
                ikinci << QStringLiteral("%1 görsel").arg(u.gorselSayisi);
            if (!ikinci.isEmpty())
                m->addWidget(yazi(ikinci.join(QStringLiteral(" · ")),
                                  djStil(QStringLiteral("color:{gri500};font-size:11px;")), false));
            r->addLayout(m, 1);
            if (secili)
                r->addWidget(new IkonEtiketi(Ikon{0xf00c}, 13, QColor::fromRgba(Tema::Palet::mor600)));
            id->addWidget(satir);
        }
        id->addStretch(1);
        kay->setWidget(ic);
        kd->addWidget(kay);
    }
    urunListesi_->layout()->addWidget(kutuW);
}

// Shows the outcome from top to bottom: a warning if the picture failed, the picture, the text and
// the extra cards. Without a draft the body stays empty, and kapatIstendi then closes without a
// question.
void DijitalAiPenceresi::sonucuKur(QVBoxLayout *d) {
    const DjAiPencereDurumu &s = *durum_;
    if (!s.taslak)
        return;
    // A failed picture does not void the text, so this is an amber warning and not the error
    // stage. The title depends on whether an earlier picture is still there to be used.
    if (s.gorselHatasi)
        d->addWidget(kutu(false,
                          s.uretilenGorsel
                              ? QStringLiteral("Yeni görsel üretilemedi; önceki görsel korunuyor")
                              : QStringLiteral("Kısmi sonuç: metin hazır, görsel üretilemedi"),
                          s.gorselHatasi->message(), "kismiSonuc"));
    if (s.uretilenGorsel) {
        // The ratio stored in sonBasarili goes first, since s.oran follows the form's selector and
        // need not match the picture on show.
        const QString oran = s.sonBasarili ? s.sonBasarili->oran() : s.oran;
        auto *g = new DijitalNetlesenGorsel(&oturum_, s.uretilenGorsel->url, djAiOranDegeri(oran), 320,
                                            DijitalNetlesenGorsel::Sigdir::doldur, saat_);
        g->setObjectName(QStringLiteral("sonucGorseli"));
        d->addWidget(g);
    } else if (s.referans) {
        // With no generated picture the user's own is shown, in full and not cropped to a ratio.
        auto *g = new DijitalNetlesenGorsel(&oturum_, s.referans->url, 1, 320,
                                            DijitalNetlesenGorsel::Sigdir::tamami, saat_);
        g->setObjectName(QStringLiteral("sonucGorseli"));
        d->addWidget(g);
    }
    const QString metin = s.taslak->tamMetin();
    d->addWidget(
        sonucKarti(QStringLiteral("Gönderi metni"),
                   metin.trimmed().isEmpty() ? QStringLiteral("(Zelpa AI boş metin döndürdü)") : metin,
                   "gonderiMetniKarti"));
    if (s.altMetinUret && !s.taslak->altText.isEmpty())
        d->addWidget(sonucKarti(QStringLiteral("Alt metin"), s.taslak->altText, "altMetinKarti"));
    // The idea in words is of use only when the post has no picture at all, neither generated nor
    // uploaded.
    if (!s.uretilenGorsel && !s.referans && !s.taslak->visualIdea.isEmpty())
        d->addWidget(sonucKarti(QStringLiteral("Görsel fikri"), s.taslak->visualIdea, "gorselFikriKarti"));
    auto *n = yazi(QStringLiteral("Yapay zekâ içeriğini yayından önce kontrol edin; gerekirse düzenleyin."),
                   djStil(QStringLiteral("color:{gri400};font-size:11px;")));
    n->setAlignment(Qt::AlignRight);
    d->addWidget(n);
}

void DijitalAiPenceresi::hataGovdesiniKur(QVBoxLayout *d) {
    const DjAiPencereDurumu &s = *durum_;
    d->addSpacing(16);
    d->addWidget(new IkonEtiketi(Ikon{0xf071}, 34, QColor::fromRgba(Tema::Palet::kirmizi500)), 0,
                 Qt::AlignHCenter);
    auto *t =
        yazi(QStringLiteral("Üretim tamamlanamadı"), djStil(QStringLiteral("font-size:16px;font-weight:700;"
                                                                           "color:{gri900};")));
    t->setAlignment(Qt::AlignCenter);
    d->addWidget(t);
    // Falls back to a general sentence if the stage was reached without an error object.
    auto *m = yazi(s.uretimHatasi ? s.uretimHatasi->message() : QStringLiteral("Üretim tamamlanamadı."),
                   djStil(QStringLiteral("color:{gri600};")));
    m->setObjectName(QStringLiteral("uretimHatasi"));
    m->setAlignment(Qt::AlignCenter);
    d->addWidget(m);
}

// Builds the footer anew for the current stage. It runs from ciz and whenever the user's rights
// change, so the buttons must not hold state of their own.
void DijitalAiPenceresi::altiCiz() {
    dpxDuzeniSonraBosalt(alt_);
    alt_->addStretch(1);
    QPointer<DijitalAiPenceresi> ben(this);
    // Adds a button and returns it for further settings. Buttons appear from left to right in the
    // order of the calls, after the stretch that pushes them to the right edge.
    const auto dugme = [&](const QString &etiket, bool birincil, std::function<void()> eylem) {
        auto *b = new DpxDugme({.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem)});
        alt_->addWidget(b);
        return b;
    };
    const auto kapatEylemi = [ben] {
        if (ben)
            ben->bitir(std::nullopt);
    };
    const bool yetkili = uretebilir();
    // Shared by "Üret" and "Tekrar dene". ben is tested a second time because uret can run
    // handlers that end the dialog. If production has started, govdeyiKur has set formHatasi_ to
    // null, so the scroll happens only when the form was refused.
    const auto uretEylemi = [ben] {
        if (!ben)
            return;
        ben->durum_->uret();
        // The same refusal again: already shown, it is brought into view once more.
        if (ben && ben->formHatasi_ && ben->durum_->formHatasi)
            dpxGoruneKaydir(ben->formHatasi_);
    };
    const DjAiPencereDurumu &s = *durum_;
    switch (s.asama) {
    case DjAiAsama::form: {
        dugme(QStringLiteral("Vazgeç"), false, kapatEylemi);
        // Without the right the button is disabled and has no action either, so it can do nothing
        // even if it were triggered some other way.
        DpxDugme *u =
            dugme(QStringLiteral("Üret"), true, yetkili ? std::function<void()>(uretEylemi) : nullptr);
        u->setSimge(Ikon{0xf0d0});
        u->setEnabled(yetkili);
        if (!yetkili)
            u->setIpucu(QStringLiteral("İçerik üretme yetkiniz yok."));
        break;
    }
    case DjAiAsama::uretim: {
        // No buttons in this stage: production cannot be cancelled from here, which matches the
        // disabled close button.
        alt_->addWidget(new DpxDonenSimge(12, Tema::Palet::mor600));
        alt_->addWidget(
            yazi(QStringLiteral("Zelpa AI çalışıyor…"), djStil(QStringLiteral("color:{gri600};")), false));
        break;
    }
    case DjAiAsama::sonuc: {
        dugme(QStringLiteral("Vazgeç"), false, [ben] {
            if (ben)
                ben->sonucuBirak();
        });
        // The outer lambda may capture by reference because it is used only within this call. The
        // one it returns lives on in the button and therefore copies ben and tekrar.
        const auto gorselEylem = [&](bool tekrar) -> std::function<void()> {
            if (!yetkili)
                return {};
            return [ben, tekrar] {
                if (!ben)
                    return;
                if (tekrar)
                    ben->durum_->gorselTekrar();
                else
                    ben->durum_->gorselYenile();
            };
        };
        // At most one of the two is offered, and retrying a failed picture goes before renewing a
        // good one.
        if (s.gorselTekrarVar())
            dugme(QStringLiteral("Görseli tekrar dene"), false, gorselEylem(true))->setEnabled(yetkili);
        else if (s.gorselYenileVar())
            dugme(QStringLiteral("Görseli yenile"), false, gorselEylem(false))->setEnabled(yetkili);
        // Not tied to the right to create: the content already exists, and using it produces
        // nothing new.
        dugme(s.yalnizMetin() ? QStringLiteral("Yalnız metni kullan") : QStringLiteral("Gönderiye ekle"),
              true, [ben] {
                  if (ben)
                      ben->kullan();
              });
        break;
    }
    case DjAiAsama::hata: {
        dugme(QStringLiteral("Kapat"), false, kapatEylemi);
        dugme(QStringLiteral("Forma dön"), false, [ben] {
            if (ben)
                ben->durum_->formaDon();
        });
        dugme(QStringLiteral("Tekrar dene"), true, yetkili ? std::function<void()>(uretEylemi) : nullptr)
            ->setEnabled(yetkili);
        break;
    }
    }
}

// Reads the buttons from the layout, so the list always matches the stage on show; the stretch,
// labels and spinner are skipped.
QList<DpxDugme *> DijitalAiPenceresi::altDugmeler() const {
    QList<DpxDugme *> l;
    for (int k = 0; k < alt_->count(); ++k)
        if (auto *b = qobject_cast<DpxDugme *>(alt_->itemAt(k)->widget()))
            l << b;
    return l;
}

// Finds a button by its exact label. Null means that the current stage does not offer it.
DpxDugme *DijitalAiPenceresi::altDugme(const QString &etiket) const {
    for (DpxDugme *b : altDugmeler())
        if (b->etiket() == etiket)
            return b;
    return nullptr;
}

// If durum_ has no usable result the dialog stays open.
void DijitalAiPenceresi::kullan() {
    if (const std::optional<DjAiSonucu> r = durum_->sonuc())
        bitir(r);
}

// The one place where a result is handed over. The first call wins; later ones, such as a second
// click while the dialog closes, are ignored.
void DijitalAiPenceresi::bitir(std::optional<DjAiSonucu> sonuc) {
    if (kapandi_)
        return;
    // Set before anything else, so that signals from kapat no longer redraw and kapatmaIzni
    // answers yes to the close that follows. The result has to be stored before dpxDiyalogKapat,
    // since ac reads it once the dialog has ended.
    kapandi_ = true;
    *cikis_ = std::move(sonuc);
    durum_->kapat();
    dpxDiyalogKapat(this);
}

// Answers the frame's question whether it may close now. The answer has to be immediate, so a
// stage that needs a message or a question says no and deals with it afterwards.
bool DijitalAiPenceresi::kapatmaIzni() {
    if (kapandi_)
        return true;
    // Nothing has been produced in these stages. bitir is not used because the frame is closing
    // already; cikis_ is left untouched.
    if (durum_->asama == DjAiAsama::form || durum_->asama == DjAiAsama::hata) {
        kapandi_ = true;
        durum_->kapat();
        return true;
    }
    QPointer<DijitalAiPenceresi> ben(this);
    // Started after the refusal has been returned, so that the question does not open inside the
    // frame's own close handling. If the user agrees there, bitir closes the dialog.
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->kapatIstendi();
    });
    return false;
}

// Decides by stage what a wish to close means: a notice during production, a question when there
// is a draft to lose, and otherwise a plain close without a result.
QCoro::Task<> DijitalAiPenceresi::kapatIstendi() {
    if (kapandi_)
        co_return;
    switch (durum_->asama) {
    case DjAiAsama::uretim:
        dpxBildirim(this, QStringLiteral("Zelpa AI çalışıyor"),
                    {.alt = QStringLiteral("Üretim tamamlanınca pencere kapatılabilir.")});
        co_return;
    case DjAiAsama::sonuc:
        if (durum_->taslak) {
            co_await sonucuBirak();
            co_return;
        }
        break;
    default:
        break;
    }
    bitir(std::nullopt);
}

// Asks before a finished result is thrown away; reached from "Vazgeç" in the result stage and from
// kapatIstendi.
QCoro::Task<> DijitalAiPenceresi::sonucuBirak() {
    // soruyor_ keeps a second click or close attempt from opening another question over the first.
    if (soruyor_ || kapandi_)
        co_return;
    soruyor_ = true;
    QPointer<DijitalAiPenceresi> ben(this);
    QString baslik = QStringLiteral("Üretilen içerik kullanılmasın mı?");
    QString etiket = QStringLiteral("Kullanma");
    DpxOnayAyari ayar{.metin = QStringLiteral("Metin ve görsel gönderiye eklenmez."), .tehlike = true};
    const bool evet = co_await dpxOnay(this, baslik, etiket, ayar);
    // The dialog can be deleted while the question is open, so no member may be touched before
    // this check.
    if (!ben)
        co_return;
    // Released on "no" as well, or the result could never be dropped after one refusal.
    soruyor_ = false;
    if (evet)
        bitir(std::nullopt);
}

} // namespace tarvix
