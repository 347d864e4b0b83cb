/*
 * Builds the visual pieces of the suggestion panel: labels, suggestion cards, history rows and the
 * block for an empty, loading or failed list. Small lookups turn a suggestion's type and priority
 * strings into a colour, an icon and confirmation sentences, with a fallback for values they don't
 * know. The widgets take their data and callbacks at construction, and a callback left empty
 * switches the matching click off. Nothing here writes a suggestion: a click runs the callback it
 * was given, copied to a local first where the call may delete the widget that makes it.
 */
#include "app/ekranlar/takvim/asistan/tk_ai_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The part of a card that takes a click (the day it leads to), with a hand pointer only then.
class TiklanirAlan : public QWidget {
public:
    // An empty tik is allowed and leaves a plain container: no hand pointer, and a release does
    // nothing.
    TiklanirAlan(std::function<void()> tik, QWidget *ust) : QWidget(ust), tik_(std::move(tik)) {
        if (tik_)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on the release rather than the press, and only while the pointer is still inside, so
    // dragging off the area before letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (tik_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            const auto tik = tik_; // the action may rebuild the panel and delete this card
            tik();
        }
    }

private:
    std::function<void()> tik_;
};

// A filled rounded shape in one colour, painted rather than styled: a panel redraw makes dozens.
class Boyali : public QWidget {
public:
    // The radius decides the shape: 7 by 7 with 3.5 is a dot, 22 by 22 with 6 a rounded square,
    // and radius 0 a plain line or block.
    Boyali(QSize boyut, QRgb renk, qreal yaricap, QWidget *ust)
        : QWidget(ust), renk_(renk), yaricap_(yaricap) {
        // Fixes both minimum and maximum, so a layout can't stretch the shape; a caller that wants
        // it to grow has to lift these limits again, as the card's dividing line does.
        setFixedSize(boyut);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(renk_));
        p.drawRoundedRect(QRectF(rect()), yaricap_, yaricap_);
    }

private:
    QRgb renk_;
    qreal yaricap_;
};

} // namespace

QLabel *tkAiEtiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = new QLabel(metin, ust);
    // Titles and descriptions come from the server. QLabel's default would guess at rich text, so
    // a title holding "<b>" would lose those characters and turn bold; plain text shows them as
    // written.
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(boyut, agirlik));
    // The colour goes in through a copy of the label's own palette, so its other roles stay as
    // they were and no style sheet has to be parsed per label.
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    e->setPalette(p);
    return e;
}

// The match is exact and case-sensitive. An empty or unknown priority falls through to blue, so a
// new server value still gets a visible colour.
QRgb tkAiOncelikRengi(const QString &oncelik) {
    if (oncelik == u"critical")
        return P::kirmizi600;
    if (oncelik == u"high")
        return P::amber600;
    if (oncelik == u"low")
        return P::gri500;
    return P::mavi600;
}

// Uses the same type strings as tkAiOnayMaddeleri. A type added to one needs adding to the other,
// or it gets the fallback icon here or the general sentence there.
Ikon tkAiIkon(const QString &tur) {
    if (tur == u"busy_day")
        return Ikon{0xf06d};
    if (tur == u"conflict")
        return Ikon{0xf071};
    if (tur == u"payment_due")
        return Ikon{0xf09d, IkonStili::Cizgi};
    if (tur == u"overdue_task")
        return Ikon{0xf017, IkonStili::Cizgi};
    if (tur == u"free_time")
        return Ikon{0xf06c};
    if (tur == u"focus_time")
        return Ikon{0xf140};
    if (tur == u"holiday_prepare")
        return Ikon{0xf274, IkonStili::Cizgi};
    return Ikon{0xf0eb, IkonStili::Cizgi};
}

// Returns the sentences that tell the user what applying this suggestion will do. They describe
// the effect for each type, so they must change together with what an apply does.
QStringList tkAiOnayMaddeleri(const TkAiOneri &oneri) {
    const QString tur = oneri.tur();
    if (tur == u"conflict")
        return {QStringLiteral("Çakışan etkinlikler listelenir."),
                QStringLiteral("Öneri uygulandı olarak işaretlenir.")};
    if (tur == u"payment_due")
        return {QStringLiteral("Ödeme etkinliğine başlangıç saatinde bir panel hatırlatması eklenir.")};
    // The one type that yields an empty list; the other branches, the fallback included, return at
    // least one sentence.
    if (tur == u"overdue_task")
        return {};
    if (tur == u"free_time") {
        const Json yuk = oneri.yuk();
        const QString bas = tkMetin(azAlan(yuk, "start_time")).trimmed();
        const QString son = tkMetin(azAlan(yuk, "end_time")).trimmed();
        QString ilk =
            QStringLiteral("Takviminize yalnız sizin göreceğiniz bir \"Odak Zamanı\" etkinliği eklenir");
        // The range is put in before the closing full stop: start "10:00" and end "11:30" give "…
        // eklenir (10:00–11:30).". Without a start time the sentence ends with no brackets.
        if (!bas.isEmpty())
            ilk += QStringLiteral(" (") + bas + QStringLiteral("–") + son + QStringLiteral(")");
        ilk += QLatin1Char('.');
        return {ilk,
                QStringLiteral("Aralık geçmişte kaldıysa önümüzdeki 7 gündeki ilk uygun boşluk kullanılır.")};
    }
    if (tur == u"focus_time")
        return {
            QStringLiteral("Önümüzdeki 7 gündeki ilk uygun iş günü boşluğuna yalnız sizin göreceğiniz bir "
                           "\"Odak Zamanı\" etkinliği eklenir.")};
    if (tur == u"holiday_prepare")
        return {
            QStringLiteral("Tatil planı hatırlatması için etkinlik formu önceden doldurulmuş olarak açılır; "
                           "kaydetmeden önce kontrol edebilirsiniz."),
            QStringLiteral("Öneri uygulandı olarak işaretlenir.")};
    return {QStringLiteral("Öneri uygulandı olarak işaretlenir ve listeden kalkar.")};
}

// Cards and history rows both take their title from here, so a suggestion without one shows its
// type's name in either place instead of a blank line.
QString tkAiGorunenBaslik(const TkAiOneri &oneri) {
    const QString b = oneri.baslik();
    return b.isEmpty() ? oneri.turAdi() : b;
}

TkAiAltDugme::TkAiAltDugme(Ayar ayar, QWidget *ust) : QAbstractButton(ust), ayar_(std::move(ayar)) {
    // As the plain widget it was: no focus, laid out at its hint.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFixedHeight(32);
    setObjectName(QStringLiteral("aiAltDugme"));
    setAccessibleName(ayar_.etiket);
    // An empty action is how this button is disabled: no hand pointer here, no hover look in
    // paintEvent and no call in mouseReleaseEvent. It isn't switched off through setEnabled.
    if (ayar_.eylem)
        setCursor(Qt::PointingHandCursor);
    // The spinner exists only on a button built as busy, and paintEvent takes its presence as the
    // sign to leave the icon out.
    if (ayar_.mesgul) {
        donen_ = new DpxDonenSimge(11, ayar_.renk, this);
        // Lets the pointer act on the button beneath, as if the spinner were part of its painting.
        donen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Uses the same font as paintEvent, so the two must change together. The 40 covers the 14 icon,
// the 6 gap and 10 on each side: a 60 pixel label gives 100 by 32.
QSize TkAiAltDugme::sizeHint() const {
    const QFontMetrics fm(dpxYazi(12.5, QFont::Bold));
    return {fm.horizontalAdvance(ayar_.etiket) + 40, 32};
}

void TkAiAltDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool etkin = bool(ayar_.eylem);
    // A zero uzerindeRenk counts as not set and keeps the resting colour under the pointer.
    const QRgb renk = uzerinde_ && etkin && ayar_.uzerindeRenk ? ayar_.uzerindeRenk : ayar_.renk;
    if (uzerinde_ && etkin) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(ayar_.uzerindeZemin));
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
    }
    const QFont yazi = dpxYazi(12.5, QFont::Bold);
    const qreal genislik = QFontMetricsF(yazi).horizontalAdvance(ayar_.etiket);
    // Icon, gap and label are centred as one group. With a 60 pixel label in a 100 pixel button
    // the group is 80 wide, so x is 10 and the text starts at 30.
    const qreal toplam = 14 + 6 + genislik;
    const qreal x = (width() - toplam) / 2;
    const QRectF simgeAlani(x, 0, 14, height());
    // Placed while painting because the position depends on the button's present width; the
    // spinner is centred where the icon would have been drawn.
    if (donen_)
        donen_->move(int(simgeAlani.center().x() - donen_->width() / 2.0),
                     int(simgeAlani.center().y() - donen_->height() / 2.0));
    else
        ikonCiz(p, simgeAlani, ayar_.simge, 10.5, QColor::fromRgba(renk));
    p.setFont(yazi);
    p.setPen(QColor::fromRgba(renk));
    // The 2 extra pixels keep a fractional text width from clipping the last letter.
    p.drawText(QRectF(x + 20, 0, genislik + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, ayar_.etiket);
}

void TkAiAltDugme::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void TkAiAltDugme::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

// Goes to QWidget's handler and past QAbstractButton's, so the button never enters its pressed
// state and doesn't emit clicked for the mouse. The action runs from mouseReleaseEvent alone;
// calling the base button here would bring in a second click path.
void TkAiAltDugme::mousePressEvent(QMouseEvent *e) {
    QWidget::mousePressEvent(e);
}

// Passes over QAbstractButton for the same reason as the press, since its handler changes the
// pressed state as the pointer moves in and out.
void TkAiAltDugme::mouseMoveEvent(QMouseEvent *e) {
    QWidget::mouseMoveEvent(e);
}

void TkAiAltDugme::mouseReleaseEvent(QMouseEvent *e) {
    if (ayar_.eylem && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        const auto eylem = ayar_.eylem; // the panel may rebuild its cards at once
        eylem();
    }
}

// The card is built once from its settings, top to bottom: the clickable body, then, for a user
// who may edit, a dividing line and the two buttons.
TkAiOneriKarti::TkAiOneriKarti(Ayar ayar, QWidget *ebeveyn) : QWidget(ebeveyn), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("aiOneriKarti"));
    const TkAiOneri &o = ayar_.oneri;
    const QRgb oncelik = tkAiOncelikRengi(o.oncelik());
    const std::optional<QDate> gun = o.ilgiliTarih();
    // The 1 pixel margin keeps the children off the border that paintEvent draws.
    auto *dikey = dpxDikeyDuzen(this, 0, {1, 1, 1, 1});

    std::function<void()> git;
    // Needs both a readable date and a handler; otherwise git stays empty and the body takes no
    // click. The handler and the date are captured by value, so the callback doesn't depend on the
    // card still existing when it runs.
    if (gun && ayar_.gunGit)
        git = [f = ayar_.gunGit, g = *gun] {
            f(g);
        };
    // The labels inside don't handle the mouse, so a click on the title or the description reaches
    // this area as well. The buttons sit outside it and can't trigger the jump to the day.
    auto *ust = new TiklanirAlan(std::move(git), this);
    ust->setObjectName(QStringLiteral("aiKartGovdesi"));
    auto *uv = dpxDikeyDuzen(ust, 5, {12, 11, 12, 10});
    auto *bas = new QHBoxLayout;
    bas->setSpacing(7);
    auto *kare = new Boyali({22, 22}, Tema::saydam(oncelik, 0x1F), 6, ust);
    auto *kh = dpxYatayDuzen(kare);
    kh->addWidget(new IkonEtiketi(tkAiIkon(o.tur()), 10.5, QColor::fromRgba(oncelik), kare), 0,
                  Qt::AlignCenter);
    bas->addWidget(kare);
    auto *nokta = new Boyali({7, 7}, oncelik, 3.5, ust);
    nokta->setObjectName(QStringLiteral("aiOncelik"));
    nokta->setToolTip(QStringLiteral("Öncelik: ") + o.oncelikAdi());
    bas->addWidget(nokta);
    auto *tur = tkAiEtiket(buyukHarf(o.turAdi()), 10.5, QFont::Bold, P::gri500, ust);
    tur->setObjectName(QStringLiteral("aiTur"));
    bas->addWidget(tur);
    bas->addStretch(1);
    // Three cases: a readable date gives the short date with an icon, a text that couldn't be read
    // as a date is shown in grey, and with neither the corner stays empty.
    if (gun) {
        auto *gunAlani = new QWidget(ust);
        gunAlani->setObjectName(QStringLiteral("aiGun"));
        gunAlani->setToolTip(QStringLiteral("Takvimde bu güne git"));
        auto *gh = dpxYatayDuzen(gunAlani, 4);
        gh->addWidget(new IkonEtiketi(Ikon{0xf783}, 10, QColor::fromRgba(P::mavi600), gunAlani));
        gh->addWidget(tkAiEtiket(tkKisaTarih(QDateTime(*gun, QTime(0, 0))), 11.5, QFont::DemiBold, P::mavi600,
                                 gunAlani));
        bas->addWidget(gunAlani);
    } else if (const QString metin = o.ilgiliTarihMetni(); !metin.isEmpty()) {
        // A day written in another order is shown as the server wrote it and leads nowhere.
        auto *m = tkAiEtiket(metin, 11.5, QFont::Normal, P::gri500, ust);
        m->setObjectName(QStringLiteral("aiGunMetni"));
        bas->addWidget(m);
    }
    uv->addLayout(bas);
    auto *baslik = tkAiEtiket(tkAiGorunenBaslik(o), 13, QFont::Bold, P::gri900, ust);
    baslik->setObjectName(QStringLiteral("aiBaslik"));
    baslik->setWordWrap(true);
    uv->addWidget(baslik);
    if (const QString aciklama = o.aciklama(); !aciklama.isEmpty()) {
        auto *a = tkAiEtiket(aciklama, 12, QFont::Normal, P::gri500, ust);
        a->setObjectName(QStringLiteral("aiAciklama"));
        a->setWordWrap(true);
        uv->addWidget(a);
    }
    if (ayar_.belirsiz) {
        auto *b =
            tkAiEtiket(QStringLiteral("Son uygulamanın sonucu belirsiz. «Uygula» aynı işlemi aynı kimlikle "
                                      "yeniden gönderir; öneri iki kez uygulanmaz."),
                       11.5, QFont::Medium, P::amber700, ust);
        b->setObjectName(QStringLiteral("aiBelirsiz"));
        b->setWordWrap(true);
        uv->addWidget(b);
    }
    dikey->addWidget(ust);

    // Without the edit right the card ends after its body, with no line and no buttons. The note
    // about an open outcome is added above, so it shows for such a user too.
    if (!ayar_.duzenleyebilir)
        return;
    // Boyali fixes its size, so the width limits are lifted again to let the line run across the
    // card; the height stays at 1.
    auto *cizgi = new Boyali({1, 1}, TkPalet::izgaraCizgisi, 0, this);
    cizgi->setMinimumWidth(0);
    cizgi->setMaximumWidth(QWIDGETSIZE_MAX);
    cizgi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dikey->addWidget(cizgi);
    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("aiAltCubuk"));
    auto *ah = dpxYatayDuzen(alt, 0, {4, 2, 4, 2});
    const bool mesgul = ayar_.mesgul;
    // While the card is busy both buttons get an empty action, which keeps a second write from
    // being started here. Only this one is given mesgul, so the spinner appears on it whichever
    // write is under way.
    auto *uygula = new TkAiAltDugme({.etiket = QStringLiteral("Uygula"),
                                     .simge = Ikon{0xf00c},
                                     .renk = P::mavi600,
                                     .uzerindeZemin = Tema::saydam(P::mavi600, 0x12),
                                     .mesgul = mesgul,
                                     .eylem = mesgul ? std::function<void()>() : ayar_.uygula},
                                    alt);
    uygula->setObjectName(QStringLiteral("aiUygula"));
    auto *ayrac = new Boyali({1, 30}, TkPalet::izgaraCizgisi, 0, alt);
    auto *yoksay = new TkAiAltDugme({.etiket = QStringLiteral("Yoksay"),
                                     .simge = Ikon{0xf00d},
                                     .renk = P::gri500,
                                     .uzerindeRenk = P::kirmizi600,
                                     .uzerindeZemin = P::kirmizi50,
                                     .eylem = mesgul ? std::function<void()>() : ayar_.yoksay},
                                    alt);
    yoksay->setObjectName(QStringLiteral("aiYoksay"));
    ah->addWidget(uygula, 1);
    ah->addWidget(ayrac, 0, Qt::AlignVCenter);
    ah->addWidget(yoksay, 1);
    // The effect sits on the bar rather than on each button, so the buttons and the line between
    // them fade together while the card's text stays at full strength.
    if (mesgul) {
        auto *soluk = new QGraphicsOpacityEffect(alt);
        soluk->setOpacity(0.55);
        alt->setGraphicsEffect(soluk);
    }
    dikey->addWidget(alt);
}

void TkAiOneriKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 because the 1.4 wide border is centred on this edge and reaches 0.7 outwards;
    // drawn on the widget's own edge, its outer half would be cut off.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (uzerinde_) {
        // A soft shadow under the card while the pointer is over it.
        for (int i = 3; i >= 1; --i) {
            // Three faint layers, largest first, overlap and so grow darker towards the card. For
            // i = 3 the shape is 2 wider on each side, 3 lower and has radius 13; for i = 1 it is
            // as wide as the card, 1 lower, with radius 11.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(Tema::saydam(P::siyah, 0x05)));
            p.drawRoundedRect(r.adjusted(-i + 1, i, i - 1, i), 10 + i, 10 + i);
        }
    }
    // Drawn after the shadow, so the white fill covers the layers' middle and leaves only their
    // edges showing.
    p.setPen(QPen(QColor::fromRgba(uzerinde_ ? P::gri200 : TkPalet::izgaraCizgisi), 1.4));
    p.setBrush(QColor::fromRgba(P::beyaz));
    p.drawRoundedRect(r, 10, 10);
}

void TkAiOneriKarti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void TkAiOneriKarti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

// The right-hand side has three forms: nothing when the row can't be undone, a spinner while it is
// busy, otherwise the undo button. geriAl is used only in the last.
TkAiGecmisSatiri::TkAiGecmisSatiri(const TkAiOneri &o, bool mesgul, bool geriAlinabilir,
                                   std::function<void()> geriAl, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("aiGecmisSatiri"));
    auto *h = dpxYatayDuzen(this, 8, {2, 8, 2, 9});
    h->addWidget(new IkonEtiketi(tkAiIkon(o.tur()), 11, QColor::fromRgba(P::gri400), this), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(3);
    auto *ilk = new QHBoxLayout;
    ilk->setSpacing(6);
    ilk->addWidget(tkAiEtiket(buyukHarf(o.turAdi()), 10.5, QFont::Bold, P::gri500, this));
    // Only the dismissed state is tested; a row in any other state is shown as applied.
    const bool yoksayildi = o.yoksayildi();
    auto *pil = yoksayildi ? new DpxPill(QStringLiteral("Yoksayıldı"), QColor::fromRgba(P::gri100),
                                         QColor::fromRgba(P::gri500), {}, this)
                           : new DpxPill(QStringLiteral("Uygulandı"),
                                         QColor::fromRgba(Tema::saydam(P::zumrut500, 0x1A)),
                                         QColor::fromRgba(P::zumrut700), {}, this);
    pil->setObjectName(QStringLiteral("aiGecmisDurumu"));
    ilk->addWidget(pil);
    ilk->addStretch(1);
    v->addLayout(ilk);
    auto *baslik = tkAiEtiket(tkAiGorunenBaslik(o), 12.5, QFont::Bold, P::gri900, this);
    baslik->setWordWrap(true);
    v->addWidget(baslik);
    if (const QString a = o.aciklama(); !a.isEmpty()) {
        auto *ae = tkAiEtiket(a, 12, QFont::Normal, P::gri500, this);
        ae->setWordWrap(true);
        v->addWidget(ae);
    }
    h->addLayout(v, 1);
    if (!geriAlinabilir)
        return;
    // The spinner takes the button's place, so an undo can't be started again from a busy row.
    if (mesgul) {
        h->addWidget(new DpxDonenSimge(14, P::gri500, this), 0, Qt::AlignVCenter);
        return;
    }
    auto *d = new DpxDugme({.etiket = QStringLiteral("Geri al"),
                            .simge = Ikon{0xf2ea},
                            .eylem = std::move(geriAl),
                            .ipucu = QStringLiteral("Öneriyi aktif listeye geri al"),
                            .ic = {10, 5, 10, 5}},
                           this);
    d->setObjectName(QStringLiteral("aiGeriAl"));
    h->addWidget(d, 0, Qt::AlignVCenter);
}

void TkAiGecmisSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgba(TkPalet::izgaraCizgisi), 1));
    // The half pixel centres the 1 wide pen on the last pixel row: at height 40 the line lies at
    // 39.5. The layout's bottom margin of 9 keeps the text clear of it.
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

// Loading comes first in the choice of icon, then success, then error; with none of them set the
// neutral icon is used. The text is shown in each case, and loading by itself leaves it grey.
TkAiBosDurum::TkAiBosDurum(Ayar ayar, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("aiBosDurum"));
    auto *v = dpxDikeyDuzen(this, 8, {8, 14, 8, 14});
    QWidget *simge;
    if (ayar.yukleniyor)
        simge = new DpxDonenSimge(18, P::gri400, this);
    else if (ayar.basari)
        simge = new IkonEtiketi(Ikon{0xf058, IkonStili::Cizgi}, 20, QColor::fromRgba(P::yesil700), this);
    else if (ayar.hata)
        simge = new IkonEtiketi(Ikon{0xf06a}, 18, QColor::fromRgba(P::kirmizi600), this);
    else
        simge = new IkonEtiketi(Ikon{0xf0eb, IkonStili::Cizgi}, 18, QColor::fromRgba(P::gri300), this);
    v->addWidget(simge, 0, Qt::AlignHCenter);
    metin_ = tkAiEtiket(ayar.metin, 12.5, ayar.basari ? QFont::Bold : QFont::Normal,
                        ayar.hata     ? P::kirmizi600
                        : ayar.basari ? P::yesil700
                                      : P::gri400,
                        this);
    metin_->setObjectName(QStringLiteral("aiDurumMetni"));
    metin_->setAlignment(Qt::AlignCenter);
    metin_->setWordWrap(true);
    v->addWidget(metin_);
    // The button depends on the callback alone, not on the error flag, so a caller that wants a
    // retry offered has to pass one.
    if (ayar.yeniden) {
        auto *d = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                .simge = Ikon{0xf01e},
                                .eylem = std::move(ayar.yeniden),
                                .ic = {10, 5, 10, 5}},
                               this);
        d->setObjectName(QStringLiteral("aiTekrarDene"));
        v->addWidget(d, 0, Qt::AlignHCenter);
    }
}

// Read back from the label, which the constructor always creates, so it is the text on screen and
// not a second copy.
QString TkAiBosDurum::metin() const {
    return metin_->text();
}

} // namespace tarvix
