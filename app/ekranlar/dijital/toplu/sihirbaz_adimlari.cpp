// The wizard's four planning steps: days on a month grid, accounts per day, products and settings,
// and the summary; with the prefill's note card and the note shown without a connected account.
#include "app/core/tema.h"
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata_metni.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/platform_rozeti.h"
#include "app/ekranlar/dijital/toplu/sihirbaz.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_parcalari.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <utility>

namespace tarvix::dijital_toplu {

namespace {

// Looked up with month() - 1, so January sits at index 0 and the order of the names is the
// calendar's. QDate gives month 0 for an invalid date, which would ask for index -1; the month
// shown therefore has to be a valid date.
const QStringList kAylar = {QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                            QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                            QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                            QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
// Starts on Monday to match QDate::dayOfWeek(), where Monday is 1 and Sunday 7. The day grid
// places its cells by the same count, so the headings and the cells have to be shifted together.
const QStringList kGunBasliklari = {QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çar"),
                                    QStringLiteral("Per"), QStringLiteral("Cum"), QStringLiteral("Cmt"),
                                    QStringLiteral("Paz")};

QLabel *paragraf(const QString &metin, QWidget *ust) {
    QLabel *l = yazi(metin, Tema::Palet::gri600, 13, false, ust);
    l->setWordWrap(true);
    return l;
}

// A day of the month grid.
class MiniGun : public QWidget {
public:
    // The cell is a snapshot: its number and flags are fixed here and have no setter. A click goes
    // out through tik, the state changes, and the step's redraw makes new cells with the new
    // flags.
    MiniGun(int gun, bool secili, bool secilebilir, bool bugun, bool haftaSonu, std::function<void()> tik,
            QWidget *ust)
        : QWidget(ust), gun_(gun), secili_(secili), secilebilir_(secilebilir), bugun_(bugun),
          haftaSonu_(haftaSonu), tik_(std::move(tik)) {
        setFixedHeight(40);
        setMinimumWidth(36);
        setObjectName(QStringLiteral("miniGun"));
        // An unselectable day stays an enabled widget with its own cursor and a tooltip giving the
        // reason. What stops the click is the test of secilebilir_ in mouseReleaseEvent, not the
        // widget's enabled state.
        if (secilebilir_) {
            setCursor(Qt::PointingHandCursor);
        } else {
            setCursor(Qt::ForbiddenCursor);
            setToolTip(QStringLiteral("Geçmiş gün ya da saat — seçilemez"));
        }
    }
    bool secili() const { return secili_; }
    bool secilebilir() const { return secilebilir_; }
    int gun() const { return gun_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the outline, so half its width falls outside it. With the 2 pixel
        // inset even today's 2 pixel frame reaches only 1 pixel out and is not cut off at the
        // widget's edge.
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QColor zemin = renk(Tema::Palet::beyaz), kalem = renk(Tema::Palet::gri200),
               yazi = renk(Tema::Palet::gri900);
        qreal kalinlik = 1;
        // The first match wins: selected, then unselectable, then weekend. A day that is both
        // selected and unselectable thus gets the purple fill, and the strike-through set further
        // down is what still marks it.
        if (secili_) {
            zemin = renk(Tema::Palet::mor600);
            kalem = zemin;
            yazi = renk(Tema::Palet::beyaz);
        } else if (!secilebilir_) {
            zemin = renk(Tema::Palet::gri50);
            kalem = renk(Tema::Palet::gri100);
            yazi = renk(Tema::Palet::gri300);
        } else if (haftaSonu_) {
            yazi = renk(Tema::Palet::gri500);
        }
        // Today's frame is left out on a selected day, whose outline has the colour of its fill.
        // Today is still told apart from other unselected days by the bold number as well.
        if (bugun_ && !secili_) {
            kalem = renk(Tema::Palet::mor500);
            kalinlik = 2;
        }
        p.setPen(QPen(kalem, kalinlik));
        p.setBrush(zemin);
        p.drawRoundedRect(r, 8, 8);
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(secili_ || bugun_ ? QFont::Bold : QFont::Normal);
        f.setStrikeOut(!secilebilir_);
        p.setFont(f);
        p.setPen(yazi);
        p.drawText(r, Qt::AlignCenter, QString::number(gun_));
    }
    void mouseReleaseEvent(QMouseEvent *o) override {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The rect() test lets the user cancel by dragging off the cell. The action is handed
        // to sonra with this widget instead of being called in place, because it leads to a redraw
        // that replaces the cell.
        if (secilebilir_ && tik_ && o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()))
            sonra(this, tik_);
    }

private:
    int gun_;
    bool secili_, secilebilir_, bugun_, haftaSonu_;
    std::function<void()> tik_;
};

// An account chip: full, partial or off, in the platform's colour.
class HesapCipi : public QWidget {
public:
    // tam and kismi are worked out by the caller and only drawn here. If both were true, tam would
    // win in paintEvent. The tooltip names the platform and then cariAdi, or "Kendi markam" when
    // that is empty.
    HesapCipi(const DjHesap &h, bool tam, bool kismi, std::function<void()> tik, QWidget *ust)
        : QWidget(ust), platform_(h.platform), tam_(tam), kismi_(kismi), tik_(std::move(tik)) {
        setObjectName(QStringLiteral("hesapCipi"));
        setCursor(Qt::PointingHandCursor);
        setToolTip(dijital::platformAdi(h.platform) + QStringLiteral(" · ") +
                   (h.cariAdi.isEmpty() ? QStringLiteral("Kendi markam") : h.cariAdi));
        auto *l = dpxYatayDuzen(this, 6, {6, 4, 10, 4});
        l->addWidget(new PlatformRozeti(h.platform, 20, this));
        // The same weight and the check's room either way, so a tap never moves the chips after it.
        QLabel *ad = yazi(QString(), Tema::Palet::gri800, 12, false, this);
        // The label is made empty first so that the text can be measured in the label's own font.
        // A name wider than 170 pixels is cut at the right with an ellipsis, which bounds the
        // width of the chip.
        ad->setText(QFontMetrics(ad->font()).elidedText(hesapAdi(h), Qt::ElideRight, 170));
        l->addWidget(ad);
        auto *isaret = new IkonEtiketi(Ikon{0xF00C}, 10, dijital::platformRengi(h.platform), this);
        // sizePolicy() returns a copy, so the changed policy has to be set back. The retained size
        // is what keeps the chip's width the same when setVisible(false) hides the check; a
        // partial chip hides it too, as the check stands for tam alone.
        QSizePolicy sp = isaret->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        isaret->setSizePolicy(sp);
        isaret->setVisible(tam);
        l->addWidget(isaret);
    }
    bool tam() const { return tam_; }
    bool kismi() const { return kismi_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = dijital::platformRengi(platform_);
        QColor zemin = renk(Tema::Palet::beyaz), kalem = renk(Tema::Palet::gri200);
        // The fill is the platform's colour at 12 % for full and at 5 % with a half-transparent
        // outline for partial, so the text on top stays readable in either case.
        if (tam_) {
            zemin = c;
            zemin.setAlphaF(0.12);
            kalem = c;
        } else if (kismi_) {
            zemin = c;
            zemin.setAlphaF(0.05);
            kalem = c;
            kalem.setAlphaF(0.5);
        }
        p.setPen(QPen(kalem, 1));
        p.setBrush(zemin);
        // A 1 pixel pen drawn half a pixel inside the edge covers whole pixels, which keeps the
        // straight sides of the outline sharp under antialiasing.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
    void mouseReleaseEvent(QMouseEvent *o) override {
        if (tik_ && o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()))
            sonra(this, tik_);
    }

private:
    QString platform_;
    bool tam_, kismi_;
    std::function<void()> tik_;
};

// A flowing row of widgets that wraps to the width.
class AkisDuzeni : public QWidget {
public:
    explicit AkisDuzeni(int bosluk, QWidget *ust) : QWidget(ust), bosluk_(bosluk) {}
    // The widget becomes a child of the flow, which then owns it. Nothing is placed or shown here:
    // positions come with the next resize or show of the flow, and a child added before the flow
    // is first shown appears with it. One added to a flow already on screen would need its own
    // show().
    void ekle(QWidget *w) {
        w->setParent(this);
        ogeler_ << w;
        updateGeometry();
    }
    bool hasHeightForWidth() const override { return true; }
    // Measures with the same pass that places the widgets, only without moving them, so the height
    // promised to the parent's layout and the rows really laid out cannot drift apart.
    int heightForWidth(int w) const override { return yerlestir(w, false); }
    // A size hint has no width to go by, so 300 is assumed. The real height follows from
    // heightForWidth once the layout knows the width.
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }

protected:
    void resizeEvent(QResizeEvent *) override { yerlestir(width(), true); }
    // Lays out again on showing, because widgets added after the last resize have no position yet.
    void showEvent(QShowEvent *) override { yerlestir(width(), true); }

private:
    // Walks the widgets from left to right and returns the height used; with uygula false it
    // changes nothing. With w 200, a gap of 6 and widgets of 90, 100 and 80 by 30: the second
    // starts at 96 and ends at 196, so it fits; the third would end at 282, so it moves to x 0, y
    // 36, and the result is 66. With no widgets it is 0.
    int yerlestir(int w, bool uygula) const {
        int x = 0, y = 0, satir = 0;
        for (QWidget *o : ogeler_) {
            const QSize s = o->sizeHint();
            // The test x > 0 keeps a widget wider than the whole row from wrapping when it is
            // already first in its row, which would leave an empty row above it. Such a widget is
            // narrowed to w when placed.
            if (x > 0 && x + s.width() > w) {
                x = 0;
                y += satir + bosluk_;
                satir = 0;
            }
            if (uygula)
                o->setGeometry(x, y, std::min(s.width(), w), s.height());
            x += s.width() + bosluk_;
            satir = std::max(satir, s.height());
        }
        return y + satir;
    }
    int bosluk_;
    QList<QWidget *> ogeler_;
};

// A step drawn afresh from the state into one column (no margins, 12 between rows).
class SutunAdimi : public AdimGorunumu {
public:
    // Sets up the empty column and draws nothing: ciz is virtual and cannot reach the subclass
    // from this constructor. The step stays blank until yenile() is called for the first time.
    SutunAdimi(const char *ad, SihirbazState &d, QWidget *ust) : AdimGorunumu(ust), d_(d) {
        setObjectName(QLatin1String(ad));
        dpxDikeyDuzen(this, 12);
    }

    // Final, so a subclass supplies the content through ciz and cannot skip the emptying that
    // comes before it. Without that step a second call would add the rows again below the old
    // ones. The cast relies on the column that the constructor installed as this widget's layout.
    void yenile() final {
        auto *l = static_cast<QVBoxLayout *>(layout());
        dpxDuzeniSonraBosalt(l);
        ciz(l);
    }

protected:
    // Fills the emptied column.
    virtual void ciz(QVBoxLayout *l) = 0;

    // A reference, so the state has to outlive the view's drawing. The click handlers do not use
    // it; they hold a QPointer to the state, which turns null when the state is destroyed.
    SihirbazState &d_;
};

// Rebuilds the month header, the quick choices, the day grid and the summary line from the state
// on each redraw. It keeps no month or selection of its own: every control calls a method of the
// state, and the change comes back as another ciz.
class GunAdimi : public SutunAdimi {
public:
    GunAdimi(SihirbazState &d, QWidget *ust) : SutunAdimi("gunAdimi", d, ust) {}
    void ciz(QVBoxLayout *l) override {
        // Copied into every handler below in place of this or d_. A click that runs after the
        // state is gone then finds a null pointer and does nothing.
        QPointer<SihirbazState> s(&d_);
        l->addWidget(paragraf(
            QStringLiteral("İçerik üretilecek günleri seçin. Her gün için ayrı bir paylaşım planlanır."),
            this));
        auto *satir = dpxYatayDuzen(nullptr, 6);
        auto *onceki = new DpxDugme({.simge = Ikon{0xF053},
                                     .eylem =
                                         [s] {
                                             if (s)
                                                 s->ayaGit(-1);
                                         }},
                                    this);
        onceki->setObjectName(QStringLiteral("oncekiAy"));
        // Whether there is an earlier month to go to is the state's decision. The button is
        // rebuilt with the step, so its enabled state follows each change of month.
        onceki->setEnabled(d_.oncekiAyVar());
        satir->addWidget(onceki);
        QLabel *baslik = yazi(kAylar[d_.ay.month() - 1] + u' ' + QString::number(d_.ay.year()),
                              Tema::Palet::gri900, 15, true, this);
        baslik->setObjectName(QStringLiteral("ayBasligi"));
        // Month names differ in length, from "Ekim" to "Ağustos". The minimum width gives the
        // shorter ones the same room, so the arrow after the title stays under the pointer while
        // the user pages through the months.
        baslik->setMinimumWidth(120);
        baslik->setAlignment(Qt::AlignCenter);
        satir->addWidget(baslik);
        auto *sonraki = new DpxDugme({.simge = Ikon{0xF054},
                                      .eylem =
                                          [s] {
                                              if (s)
                                                  s->ayaGit(1);
                                          }},
                                     this);
        sonraki->setObjectName(QStringLiteral("sonrakiAy"));
        sonraki->setEnabled(d_.sonrakiAyVar());
        satir->addWidget(sonraki);
        satir->addStretch(1);
        // The first text of a pair is what the button shows, the second is the key passed to
        // hizliSec. The label can be reworded freely, but a changed key has to be changed in
        // hizliSec too.
        const std::pair<QString, QString> hizli[] = {
            {QStringLiteral("Hafta içi"), QStringLiteral("haftaici")},
            {QStringLiteral("Tüm ay"), QStringLiteral("tum")},
            {QStringLiteral("Gün aşırı"), QStringLiteral("gunasiri")},
            {QStringLiteral("Temizle"), QStringLiteral("temizle")}};
        for (const auto &[etiket, tur] : hizli)
            satir->addWidget(new DpxDugme({.etiket = etiket,
                                           .eylem =
                                               [s, tur] {
                                                   if (s)
                                                       s->hizliSec(tur);
                                               },
                                           .ic = {10, 5, 10, 5}},
                                          this));
        l->addLayout(satir);
        auto *izgaraKutusu = new QWidget(this);
        // Caps the grid so the cells do not grow very wide in a large window. The stretches of 1,
        // 4 and 1 in the row that holds it keep it in the middle.
        izgaraKutusu->setMaximumWidth(560);
        auto *g = new QGridLayout(izgaraKutusu);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(4);
        for (int k = 0; k < 7; ++k) {
            QLabel *b = yazi(kGunBasliklari[k], Tema::Palet::gri500, 12, true, izgaraKutusu);
            b->setAlignment(Qt::AlignCenter);
            g->addWidget(b, 0, k);
        }
        // Taken as the weekday of the month's first day, so the grid is right only while d_.ay
        // holds the first of the month.
        const int ilk = d_.ay.dayOfWeek(); // Monday 1
        const int gunSayisi = d_.ay.daysInMonth();
        const QDate bugun = d_.bugun();
        for (int n = 1; n <= gunSayisi; ++n) {
            const QDate gun(d_.ay.year(), d_.ay.month(), n);
            // Counts cells from the Monday of the first week, starting at 0; row 0 of the grid
            // holds the headings, hence the 1 added to the row. If the month starts on a
            // Wednesday, ilk is 3: day 1 gets cell 2, which is row 1, column 2, and day 6 gets
            // cell 7, which is row 2, column 0, a Monday. A month starting on Sunday with 31 days
            // reaches cell 36, in row 6.
            const int hucre = ilk - 1 + n - 1;
            // Selected days are kept as text keys, not as QDate, so the date has to pass through
            // tarihAnahtari before it can be looked up.
            const bool secili = d_.gunler.contains(dijital::tarihAnahtari(gun));
            g->addWidget(new MiniGun(
                             n, secili, d_.gunSecilebilir(gun), gun == bugun, gun.dayOfWeek() >= 6,
                             [s, gun] {
                                 if (s)
                                     s->gunDegistir(gun);
                             },
                             izgaraKutusu),
                         1 + hucre / 7, hucre % 7);
        }
        auto *orta = new QHBoxLayout;
        orta->addStretch(1);
        orta->addWidget(izgaraKutusu, 4);
        orta->addStretch(1);
        l->addLayout(orta);
        QLabel *ozet = yazi(gunOzeti(d_), Tema::Palet::gri800, 13, false, this);
        ozet->setObjectName(QStringLiteral("gunOzeti"));
        ozet->setWordWrap(true);
        l->addWidget(ozet);
        // The publishing hour comes from the state, but the 30 minutes are written into the text.
        // The choice itself is made by gunSecilebilir, so the rule and this sentence have to be
        // changed together.
        l->addWidget(paragraf(QStringLiteral("Geçmiş günler seçilemez. Bugün, yalnız yayın saatine (") +
                                  d_.saat +
                                  QStringLiteral(") en az 30 dakika varsa seçilebilir; yayın saati 3. adımda "
                                                 "değiştirilir."),
                              this));
    }
};

// Lets the user choose the accounts for each day, once for all days in the box at the top and once
// per day below. Both write to the state, and the redraw that follows brings the two in line with
// each other.
class HesapAdimi : public SutunAdimi {
public:
    HesapAdimi(SihirbazState &d, QWidget *ust) : SutunAdimi("hesapAdimi", d, ust) {}
    void ciz(QVBoxLayout *l) override {
        QPointer<SihirbazState> s(&d_);
        // An unset list means the accounts are not there yet: with an error the message and a
        // retry button are drawn, otherwise the spinner. The return matters, because everything
        // below dereferences d_.hesaplar.
        if (!d_.hesaplar) {
            if (d_.hesapHatasi) {
                QLabel *h = yazi(djHataMetni(d_.hesapHatasi), Tema::Palet::kirmizi600, 13, false, this);
                h->setWordWrap(true);
                l->addWidget(h);
                l->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                           .eylem =
                                               [s] {
                                                   if (s)
                                                       s->hesaplariYeniden();
                                               }},
                                          this),
                             0, Qt::AlignLeft);
            } else {
                l->addWidget(DpxDonenSimge::halka(this), 0, Qt::AlignCenter);
            }
            return;
        }
        l->addWidget(
            paragraf(QStringLiteral("Her gün için paylaşımın gideceği hesapları seçin. Her seçim ayrı bir "
                                    "içerik demektir. Yalnız bağlı hesaplar listelenir."),
                     this));
        auto *kutu = new QWidget(this);
        kutu->setObjectName(QStringLiteral("tumGunler"));
        // The rule is bound to the object name. Without the selector the border and background
        // would be passed on to the labels and other widgets inside the box.
        kutu->setStyleSheet(
            QStringLiteral("#tumGunler{background:%1;border:1px solid %2;border-radius:10px;}")
                .arg(renk(Tema::Palet::gri50).name(), renk(Tema::Palet::gri200).name()));
        auto *kl = dpxDikeyDuzen(kutu, -1, {12, 10, 12, 10});
        kl->addWidget(yazi(QStringLiteral("Tüm günlere uygula"), Tema::Palet::gri700, 12, true, kutu));
        auto *hepsi = new AkisDuzeni(6, kutu);
        for (const DjHesap &h : *d_.hesaplar) {
            // The handler captures the id by value and not h, which refers into the state's list
            // and could dangle if that list were replaced before the click.
            const qint64 id = h.id;
            // An account is drawn as partial only when it is on some days but not on all, so the
            // two flags passed to the chip are never both true. One tap here covers all days
            // through hesapHepsineUygula.
            hepsi->ekle(new HesapCipi(
                h, d_.hesapHepsinde(id), !d_.hesapHepsinde(id) && d_.hesapBazisinda(id),
                [s, id] {
                    if (s)
                        s->hesapHepsineUygula(id);
                },
                hepsi));
        }
        kl->addWidget(hepsi);
        l->addWidget(kutu);
        for (const QString &g : d_.siraliGunler()) {
            auto *satir = dpxYatayDuzen(nullptr, 10);
            QLabel *e = yazi(gunEtiketi(g), Tema::Palet::gri800, 13, true, this);
            // The same width for every date label lines up the chips of all days in one column.
            e->setFixedWidth(80);
            satir->addWidget(e, 0, Qt::AlignTop);
            auto *cipler = new AkisDuzeni(6, this);
            // A day without an entry in the matrix gives an empty list, so its chips are all off
            // and its count is 0.
            const QList<qint64> secili = d_.matris.value(g);
            for (const DjHesap &h : *d_.hesaplar) {
                const qint64 id = h.id;
                cipler->ekle(new HesapCipi(
                    h, secili.contains(id), false,
                    [s, g, id] {
                        if (s)
                            s->hesapGunDegistir(g, id);
                    },
                    cipler));
            }
            satir->addWidget(cipler, 1);
            // Counts the listed accounts that are selected, not the length of secili. If the day
            // holds the ids 4 and 9 but only 4 and 7 are listed, the count is 1. A day with 0 is
            // shown in red, as nothing would be made for it.
            int n = 0;
            for (const DjHesap &h : *d_.hesaplar)
                n += secili.contains(h.id);
            QLabel *sayi = yazi(QString::number(n) + QStringLiteral(" içerik"),
                                n == 0 ? Tema::Palet::kirmizi600 : Tema::Palet::gri600, 12, true, this);
            satir->addWidget(sayi, 0, Qt::AlignTop);
            l->addLayout(satir);
        }
        QLabel *toplam = yazi(QStringLiteral("Toplam ") + QString::number(d_.icerikSayisi()) +
                                  QStringLiteral(" içerik üretilecek."),
                              Tema::Palet::gri900, 13, true, this);
        toplam->setObjectName(QStringLiteral("toplamIcerik"));
        l->addWidget(toplam);
    }
};

// A product of the search: thumbnail, name, codes and the check.
class UrunSatiri : public QWidget {
public:
    // The row takes its texts from u while it is built and keeps no copy of the product. Later
    // changes of the selection come in through seciliAyarla, which spares building the row and
    // fetching its image again.
    UrunSatiri(Kapsayici &oturum, const DjUrun &u, bool secili, std::function<void()> tik, QWidget *ust)
        : QWidget(ust), secili_(secili), tik_(std::move(tik)) {
        setObjectName(QStringLiteral("urunSatiri"));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves it. paintEvent asks
        // underMouse(), and without these repaints the hover background would lag behind the
        // pointer.
        setAttribute(Qt::WA_Hover, true);
        auto *l = dpxYatayDuzen(this, 10, {8, 5, 8, 5});
        resim_ = new QLabel(this);
        resim_->setFixedSize(38, 38);
        resim_->setAlignment(Qt::AlignCenter);
        resim_->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
        resim_->setText(ikon(0xF466));
        resim_->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;color:%2;")
                                  .arg(renk(Tema::Palet::gri100).name(), renk(Tema::Palet::gri400).name()));
        l->addWidget(resim_);
        auto *m = dpxDikeyDuzen(nullptr, 1);
        QLabel *ad = yazi(u.ad, Tema::Palet::gri900, 13, true, this);
        // With the Ignored policy a long product name does not add to the row's wanted width.
        // Otherwise one long name could make the list wider than its scroll area.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m->addWidget(ad);
        // Joins what there is and skips empty codes, so no separator is left hanging. A product
        // with the code A1, no barcode and no image reads "A1 · görselsiz".
        QStringList alt;
        for (const QString &p : {u.kod, u.barkod})
            if (!p.isEmpty())
                alt << p;
        if (!u.gorselVar)
            alt << QStringLiteral("görselsiz");
        QLabel *a = yazi(alt.join(QStringLiteral(" · ")), Tema::Palet::gri500, 11, false, this);
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m->addWidget(a);
        l->addLayout(m, 1);
        // The box's own new value is ignored: a click on it runs the same action as a click on the
        // row, and the state decides what is selected. The handler may use this because the box is
        // a child of the row.
        auto *kutu = new DpxOnayKutusu(
            secili, QString(), QString(),
            [this](bool) {
                if (tik_)
                    sonra(this, tik_);
            },
            this);
        kutu_ = kutu;
        l->addWidget(kutu);
        if (!u.gorselUrl.isEmpty()) {
            // The image may arrive after the row has been replaced by another search, so the
            // handler reaches the label through a QPointer. On a null image it returns early and
            // the icon set above stays as the placeholder.
            QPointer<QLabel> r(resim_);
            djGorselGetir(oturum, u.gorselUrl, this, [r](const QImage &g) {
                if (!r || g.isNull())
                    return;
                // Scales until both sides cover 38 pixels and then cuts from the top left corner,
                // so the thumbnail is filled without distortion. An image of 100 by 50 becomes 76
                // by 38, and its left half is shown.
                r->setPixmap(QPixmap::fromImage(
                    g.scaled(38, 38, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                        .copy(0, 0, 38, 38)));
            });
        }
    }
    bool secili() const { return secili_; }
    // Keeps the flag that paintEvent reads and the box in step. Setting one alone would leave the
    // background and the check contradicting each other.
    void seciliAyarla(bool s) {
        secili_ = s;
        kutu_->setDeger(s);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (secili_)
            p.fillRect(rect(), renk(Tema::Palet::mor50));
        else if (underMouse())
            p.fillRect(rect(), renk(Tema::Palet::gri50));
    }
    void mouseReleaseEvent(QMouseEvent *o) override {
        if (tik_ && o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()))
            sonra(this, tik_);
    }

private:
    bool secili_;
    std::function<void()> tik_;
    QLabel *resim_;
    DpxOnayKutusu *kutu_;
};

// Unlike the column steps, this one builds its controls once and only updates them in yenile(). A
// full rebuild on each change of the state would delete the search field while the user types in
// it, along with its focus and cursor.
class UrunAdimi : public AdimGorunumu {
public:
    UrunAdimi(Kapsayici &oturum, SihirbazState &d, QWidget *ust) : AdimGorunumu(ust), oturum_(oturum), d_(d) {
        setObjectName(QStringLiteral("urunAdimi"));
        QPointer<SihirbazState> s(&d_);
        auto *urunler = new QWidget(this);
        auto *ul = dpxDikeyDuzen(urunler, 8);
        ul->addWidget(new DpxEtiket(QStringLiteral("Ürünler"), true, urunler));
        auto *arama = new IkonEtiketi(Ikon{0xF002}, 13, renk(Tema::Palet::gri400));
        donen_ = new DpxDonenSimge(12, Tema::Palet::mor500);
        // Starts with the state's query, so coming back to the step shows the earlier search.
        // yenile() never writes to the field; text moves from here to the state through
        // araDegisti, not the other way.
        girdi_ = new DpxGirdi({.metin = d_.sorgu(),
                               .ipucu = QStringLiteral("Ürün adı, kodu ya da barkodu (en az 2 karakter)"),
                               .onEk = arama,
                               .sonEk = donen_,
                               .degisti =
                                   [s](const QString &m) {
                                       if (s)
                                           s->araDegisti(m);
                                   }},
                              urunler);
        girdi_->setObjectName(QStringLiteral("urunArama"));
        ul->addWidget(girdi_);
        sonuc_ = new QWidget(urunler);
        sonuc_->setObjectName(QStringLiteral("urunSonuclari"));
        // A fixed height, so the selected products below do not jump as the number of results
        // changes; longer lists scroll inside.
        sonuc_->setFixedHeight(300);
        auto *sl = dpxDikeyDuzen(sonuc_);
        kaydir_ = dpxKaydirmaAlani(sonuc_);
        kaydir_->setStyleSheet(QStringLiteral("QScrollArea{border:1px solid %1;border-radius:8px;}")
                                   .arg(renk(Tema::Palet::gri200).name()));
        liste_ = new QWidget;
        // The layout is put on the list before setWidget, as QScrollArea expects; a layout added
        // afterwards would leave the list's size to be managed by hand. setWidget also takes
        // ownership of the list, which is why it is created without a parent.
        listeDuzeni_ = dpxDikeyDuzen(liste_, 2, {4, 4, 4, 4});
        kaydir_->setWidget(liste_);
        sl->addWidget(kaydir_);
        ul->addWidget(sonuc_);
        seciliBaslik_ = yazi(QString(), Tema::Palet::gri800, 13, true, urunler);
        ul->addWidget(seciliBaslik_);
        cipler_ = new QWidget(urunler);
        new QVBoxLayout(cipler_);
        cipler_->layout()->setContentsMargins(0, 0, 0, 0);
        ul->addWidget(cipler_);
        ul->addWidget(paragraf(
            QStringLiteral("Ürünler günlere karıştırılarak dağıtılır; aynı ürün arka arkaya gelmez."),
            urunler));
        ul->addStretch(1);

        auto *ayarlar = new QWidget(this);
        auto *al = dpxDikeyDuzen(ayarlar, 6);
        // Stacks a label, its control and, if given, a help text in the settings column. It
        // captures by reference and so may only be used while the constructor runs.
        const auto alan = [&](const QString &etiket, QWidget *w, const QString &yardim) {
            al->addWidget(new DpxEtiket(etiket, false, ayarlar));
            al->addWidget(w);
            if (!yardim.isEmpty()) {
                QLabel *y = yazi(yardim, Tema::Palet::gri500, 11, false, ayarlar);
                y->setWordWrap(true);
                al->addWidget(y);
            }
            al->addSpacing(6);
        };
        // The handler writes the plain field and emits degisti itself, since an assignment alone
        // would tell nobody. The publishing hour below goes through saatDegisti instead and emits
        // nothing here.
        tur_ = new DpxSecici<QString>(
            d_.icerikTuru,
            {{QStringLiteral("post"), QStringLiteral("Gönderi")},
             {QStringLiteral("story"), QStringLiteral("Hikaye")}},
            [s](const QString &v) {
                if (s) {
                    s->icerikTuru = v;
                    Q_EMIT s->degisti();
                }
            },
            ayarlar);
        tur_->setObjectName(QStringLiteral("icerikTuru"));
        alan(QStringLiteral("İçerik türü"), tur_,
             QStringLiteral("Toplu üretimde Reels ve Galeri sunulmaz (tek görselle yayınlanamaz)."));
        QList<DpxSecenek<QString>> saatler;
        for (const QString &h : d_.saatSecenekleri())
            saatler << DpxSecenek<QString>{h, h};
        saat_ = new DpxSecici<QString>(
            d_.saat, saatler,
            [s](const QString &v) {
                if (s)
                    s->saatDegisti(v);
            },
            ayarlar);
        saat_->setObjectName(QStringLiteral("yayinSaati"));
        alan(QStringLiteral("Yayın saati"), saat_,
             QStringLiteral("Seçili günlerin hepsinde bu saatte planlanır."));
        // Ties a selector to one text field of the state through a pointer to member: it gives the
        // starting value here and is the target of the write later. Passing &SihirbazState::tone,
        // for example, reads d_.tone now and sets it on each choice. The inner handler outlives
        // this constructor, so it captures s and uye by value, not by reference.
        const auto secici = [&](const QList<DjAiSecenek> &tablo, QString SihirbazState::*uye,
                                const char *ad) {
            auto *c = new DpxSecici<QString>(
                d_.*uye, djAiSecimler(tablo),
                [s, uye](const QString &v) {
                    if (s) {
                        (*s).*uye = v;
                        Q_EMIT s->degisti();
                    }
                },
                ayarlar);
            c->setObjectName(QLatin1String(ad));
            return c;
        };
        // Sets two labelled controls side by side, with the labels in row 0 and the controls in
        // row 1. The shared grid keeps both controls on one line even if a label is taller than
        // the other.
        const auto ikili = [&](const QString &e1, QWidget *w1, const QString &e2, QWidget *w2) {
            auto *g = new QGridLayout;
            g->setHorizontalSpacing(10);
            g->setVerticalSpacing(4);
            g->addWidget(new DpxEtiket(e1, false, ayarlar), 0, 0);
            g->addWidget(new DpxEtiket(e2, false, ayarlar), 0, 1);
            g->addWidget(w1, 1, 0);
            g->addWidget(w2, 1, 1);
            al->addLayout(g);
            al->addSpacing(6);
        };
        ikili(QStringLiteral("Ton"), secici(djAiTonlari(), &SihirbazState::tone, "ton"),
              QStringLiteral("Amaç"), secici(djAiAmaclari(), &SihirbazState::purpose, "amac"));
        // Kept in a field, unlike the other three selectors of this kind, because yenile() has to
        // switch it on and off with gorselUret.
        oran_ = secici(djAiOranlari(), &SihirbazState::aspectRatio, "oran");
        ikili(QStringLiteral("Dil"), secici(djAiDilleri(), &SihirbazState::language, "dil"),
              QStringLiteral("Görsel oranı"), oran_);
        // A box that sets one of the state's switches.
        const auto anahtar = [&](bool SihirbazState::*uye, const QString &etiket) {
            return new DpxOnayKutusu(
                d_.*uye, etiket, QString(),
                [s, uye](bool v) {
                    if (s) {
                        s.data()->*uye = v;
                        Q_EMIT s->degisti();
                    }
                },
                ayarlar);
        };
        gorsel_ = anahtar(&SihirbazState::gorselUret, QStringLiteral("Görsel de üret"));
        gorsel_->setObjectName(QStringLiteral("gorselUret"));
        al->addWidget(gorsel_);
        QLabel *gorselYardimi =
            yazi(QStringLiteral("Ürün görselinden yeni bir paylaşım görseli üretilir. Görselsiz "
                                "içerik onaylanamaz."),
                 Tema::Palet::gri500, 11, false, ayarlar);
        gorselYardimi->setWordWrap(true);
        al->addWidget(gorselYardimi);
        al->addWidget(anahtar(&SihirbazState::includeHashtags, QStringLiteral("Hashtag ekle")));
        al->addStretch(1);
        urunler_ = urunler;
        ayarlar_ = ayarlar;
        // The direction given here is provisional; resizeEvent sets it from the real width. The
        // stretch factors divide the width 6 to 4 when the halves stand side by side, and apply to
        // the height when they are stacked.
        duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        duzen_->setContentsMargins(0, 0, 0, 0);
        duzen_->addWidget(urunler, 6);
        duzen_->addWidget(ayarlar, 4);
    }

    // Brings the kept controls up to date. The result rows are rebuilt only when the search has
    // changed, the chips of the selected products on every call, and the hours when their number
    // differs.
    void yenile() override {
        donen_->setVisible(d_.araniyor);
        // Packs the search's number and two flags into one number: bit 0 for searching, bit 1 for
        // an error. With aramaNo 3 it is 13 while searching, 12 when done and 14 after an error.
        // The factor 4 keeps the low two bits free, so different combinations do not collide.
        // Results that change without any of the three changing would not be drawn.
        const int imza = d_.aramaNo * 4 + (d_.araniyor ? 1 : 0) + (d_.aramaHatasi ? 2 : 0);
        if (imza != imza_) {
            imza_ = imza;
            // The list holds plain pointers to the rows that are about to be removed. It has to be
            // cleared along with them, or the loop below that compares selections would touch rows
            // already deleted.
            satirlar_.clear();
            dpxDuzeniSonraBosalt(listeDuzeni_);
            // The error comes first. "Aranıyor…" appears only with no results at hand; if a search
            // runs while the state still holds results, those rows are drawn, so the list does not
            // go blank in between.
            if (d_.aramaHatasi) {
                QLabel *h = yazi(djHataMetni(d_.aramaHatasi), Tema::Palet::kirmizi600, 13, false, liste_);
                h->setWordWrap(true);
                listeDuzeni_->addWidget(h);
            } else if (d_.araniyor && d_.sonuclar.isEmpty()) {
                listeDuzeni_->addWidget(
                    yazi(QStringLiteral("Aranıyor…"), Tema::Palet::gri500, 13, false, liste_));
            } else if (d_.sonuclar.isEmpty()) {
                listeDuzeni_->addWidget(
                    yazi(QStringLiteral("Ürün bulunamadı."), Tema::Palet::gri500, 13, false, liste_));
            } else {
                QPointer<SihirbazState> s(&d_);
                for (const DjUrun &u : d_.sonuclar) {
                    // The handler holds its own copy of the product, as the entry in d_.sonuclar
                    // may be replaced by the next search before the click.
                    auto *r = new UrunSatiri(
                        oturum_, u, d_.seciliMi(u.id),
                        [s, u] {
                            if (s)
                                s->urunDegistir(u);
                        },
                        liste_);
                    satirlar_ << std::pair{u.id, r};
                    listeDuzeni_->addWidget(r);
                }
            }
            // Takes up the height left over, so a few rows stay at the top at their own height
            // instead of being spread over the list.
            listeDuzeni_->addStretch(1);
        }
        // Covers a selection changed elsewhere, such as a product removed through its chip. Only
        // rows whose mark differs are touched, and as they are not rebuilt, the scroll position
        // and the loaded thumbnails remain.
        for (const auto &[id, r] : satirlar_)
            if (r->secili() != d_.seciliMi(id))
                r->seciliAyarla(d_.seciliMi(id));
        seciliBaslik_->setText(QStringLiteral("Seçili ürünler (") + QString::number(d_.seciliUrunler.size()) +
                               u')');
        dpxDuzeniSonraBosalt(cipler_->layout());
        if (d_.seciliUrunler.isEmpty()) {
            cipler_->layout()->addWidget(yazi(QStringLiteral("Listeden en az bir ürün seçin."),
                                              Tema::Palet::gri500, 12, false, cipler_));
        } else {
            auto *a = new AkisDuzeni(6, cipler_);
            QPointer<SihirbazState> s(&d_);
            for (const DjUrun &u : d_.seciliUrunler) {
                // The name is cut at 200 pixels so one product cannot fill the row. The button
                // calls the same urunDegistir as the result row, which here takes the product out
                // again, and it works even when the product is not among the current results.
                auto *c = new DpxDugme({.etiket = QFontMetrics(font()).elidedText(u.ad, Qt::ElideRight, 200),
                                        .simge = Ikon{0xF00D},
                                        .eylem =
                                            [s, u] {
                                                if (s)
                                                    s->urunDegistir(u);
                                            },
                                        .ipucu = QStringLiteral("Seçimden çıkar"),
                                        .ic = {8, 3, 8, 3}},
                                       a);
                c->setObjectName(QStringLiteral("seciliUrun"));
                a->ekle(c);
            }
            cipler_->layout()->addWidget(a);
        }
        const QStringList saatler = d_.saatSecenekleri();
        if (saat_->ogeler().size() != saatler.size()) {
            QList<DpxSecenek<QString>> l;
            for (const QString &h : saatler)
                l << DpxSecenek<QString>{h, h};
            saat_->setOgeler(l);
        }
        // Comes after the options have been renewed, so that an hour found only in the new list
        // can be shown as the chosen one.
        saat_->setDeger(d_.saat);
        // The image ratio has no meaning without an image, so its selector is disabled. The chosen
        // ratio stays in the state and applies again when the box is ticked.
        oran_->setEnabled(d_.gorselUret);
        soluklastir(oran_, !d_.gorselUret);
    }

protected:
    void resizeEvent(QResizeEvent *o) override {
        AdimGorunumu::resizeEvent(o);
        // The halves stand side by side from a width of 760 on and are stacked below that: 760
        // gives a gap of 20 between columns, 759 a gap of 18 between rows. Changing the direction
        // of the one layout avoids moving the widgets to another.
        const bool yan = width() >= 760;
        duzen_->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        duzen_->setSpacing(yan ? 20 : 18);
    }

private:
    Kapsayici &oturum_;
    SihirbazState &d_;
    DpxGirdi *girdi_;
    DpxDonenSimge *donen_;
    QWidget *sonuc_;
    QScrollArea *kaydir_;
    QWidget *liste_;
    QVBoxLayout *listeDuzeni_;
    QLabel *seciliBaslik_;
    QWidget *cipler_;
    DpxSecici<QString> *tur_, *saat_, *oran_ = nullptr;
    DpxOnayKutusu *gorsel_;
    QWidget *urunler_, *ayarlar_;
    QBoxLayout *duzen_;
    // The product ids with their rows, in the order drawn. The rows belong to liste_, so the
    // pointers hold until the next rebuild of the results.
    QList<std::pair<qint64, UrunSatiri *>> satirlar_;
    // No search yields -1 as its signature while aramaNo is not negative, so the first yenile()
    // always fills the list.
    int imza_ = -1;
};

// A box of one colour with a thin border and round corners, holding a column of lines.
std::pair<QWidget *, QVBoxLayout *> renkliKutu(const QString &ad, QRgb zemin, QRgb kenar, QWidget *ust) {
    auto *k = new QWidget(ust);
    k->setObjectName(ad);
    k->setAttribute(Qt::WA_StyledBackground, true);
    // The name serves both as object name and as the selector, which limits the border to the box
    // and keeps it off the labels inside. It therefore has to be usable as a style sheet id,
    // without spaces.
    k->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                         .arg(ad, renk(zemin).name(), renk(kenar).name()));
    auto *l = dpxDikeyDuzen(k, 4, {12, 10, 12, 10});
    return {k, l};
}

// A label and its value in the summary.
QWidget *ozetKutusu(const QString &etiket, const QString &deger, QWidget *ust) {
    const auto [k, l] =
        renkliKutu(QStringLiteral("ozetKutusu"), Tema::Palet::gri50, Tema::Palet::gri200, ust);
    l->addWidget(yazi(etiket, Tema::Palet::gri500, 12, false, k));
    // An empty value is shown as a dash, so the box never looks broken off. This is the case for
    // the platforms while the accounts are not loaded, when platformDagilimi returns an empty
    // text.
    QLabel *d = yazi(deger.isEmpty() ? QStringLiteral("—") : deger, Tema::Palet::gri900, 14, true, k);
    d->setWordWrap(true);
    d->setObjectName(QStringLiteral("deger"));
    l->addWidget(d);
    return k;
}

// Shows the plan read-only, computed from the state at each redraw. It has no handlers, so changes
// are made in the earlier steps.
class OzetAdimi : public SutunAdimi {
public:
    OzetAdimi(SihirbazState &d, QWidget *ust) : SutunAdimi("ozetAdimi", d, ust) {}
    void ciz(QVBoxLayout *l) override {
        auto *g = new DjIzgara(200, 10, this);
        const QString gorsel =
            d_.gorselUret ? QStringLiteral("Evet (") + djAiEtiket(djAiOranlari(), d_.aspectRatio) + u')'
                          : QStringLiteral("Hayır");
        // The order here is the order of the boxes. Any content type other than "story" is shown
        // as "Gönderi".
        const std::pair<QString, QString> kutular[] = {
            {QStringLiteral("Gün sayısı"), QString::number(d_.gunler.size())},
            {QStringLiteral("İçerik sayısı"), QString::number(d_.icerikSayisi())},
            {QStringLiteral("Platform dağılımı"), platformDagilimi(d_)},
            {QStringLiteral("Ürün sayısı"), QString::number(d_.seciliUrunler.size())},
            {QStringLiteral("Görsel"), gorsel},
            {QStringLiteral("Tarih aralığı"), tarihAraligi(d_)},
            {QStringLiteral("Tür ve saat"),
             (d_.icerikTuru == u"story" ? QStringLiteral("Hikaye") : QStringLiteral("Gönderi")) +
                 QStringLiteral(" · ") + d_.saat},
            {QStringLiteral("Ton · Amaç · Dil"), djAiEtiket(djAiTonlari(), d_.tone) + QStringLiteral(" · ") +
                                                     djAiEtiket(djAiAmaclari(), d_.purpose) +
                                                     QStringLiteral(" · ") +
                                                     djAiEtiket(djAiDilleri(), d_.language)}};
        for (const auto &[e, v] : kutular)
            g->ekle(ozetKutusu(e, v, g));
        l->addWidget(g);
        l->addWidget(paragraf(QStringLiteral("İçerikler \"AI Onayı Bekliyor\" durumunda takvime eklenir; siz "
                                             "onaylamadan hiçbir hesapta yayınlanmaz."),
                              this));
    }
};

} // namespace

QString gunOzeti(const SihirbazState &d) {
    if (d.gunler.isEmpty())
        return QStringLiteral("Henüz gün seçilmedi.");
    // The count covers all days, but only the first eight dates are written out to keep the line
    // short. With 8 days the text ends after the last date; with 9 or more " …" follows, so 10
    // days give the number 10, eight dates and the ellipsis.
    const QStringList s = d.siraliGunler();
    QStringList ilk;
    for (int i = 0; i < s.size() && i < 8; ++i)
        ilk << tarihTr(s[i]);
    return QString::number(s.size()) + QStringLiteral(" gün seçildi: ") + ilk.join(QStringLiteral(", ")) +
           (s.size() >= 9 ? QStringLiteral(" …") : QString());
}

QString platformDagilimi(const SihirbazState &d) {
    if (!d.hesaplar)
        return {};
    // QHash has no order of its own, so the names are also listed as they are first met. Without
    // this list the platforms could change places from one drawing to the next.
    QStringList sira;
    QHash<QString, int> sayi;
    // Starts from the selected days, so entries the matrix still holds for other days are not
    // counted, and an id without a listed account adds nothing. Accounts of one platform are added
    // together: an Instagram account on two days and a LinkedIn account on one give "Instagram 2 ·
    // LinkedIn 1".
    for (const QString &g : d.gunler)
        for (qint64 id : d.matris.value(g))
            for (const DjHesap &h : *d.hesaplar)
                if (h.id == id) {
                    const QString ad = dijital::platformAdi(h.platform);
                    if (!sayi.contains(ad))
                        sira << ad;
                    ++sayi[ad];
                }
    QStringList l;
    for (const QString &ad : sira)
        l << ad + u' ' + QString::number(sayi.value(ad));
    return l.join(QStringLiteral(" · "));
}

QString tarihAraligi(const SihirbazState &d) {
    // The first and last entries are taken as the ends of the range, which relies on siraliGunler
    // being in ascending order. Days missing in between are not shown, and a single day is written
    // once, without a dash.
    const QStringList s = d.siraliGunler();
    if (s.isEmpty())
        return QStringLiteral("—");
    if (s.size() == 1)
        return tarihTr(s.first());
    return tarihTr(s.first()) + QStringLiteral(" – ") + tarihTr(s.last());
}

// These functions are the way in to the step classes, which are local to this unit; callers see an
// AdimGorunumu. The new view belongs to ust and needs a yenile() before it shows the state.
AdimGorunumu *gunAdimi(SihirbazState &d, QWidget *ust) {
    return new GunAdimi(d, ust);
}

AdimGorunumu *hesapAdimi(SihirbazState &d, QWidget *ust) {
    return new HesapAdimi(d, ust);
}

AdimGorunumu *urunAdimi(Kapsayici &oturum, SihirbazState &d, QWidget *ust) {
    return new UrunAdimi(oturum, d, ust);
}

AdimGorunumu *ozetAdimi(SihirbazState &d, QWidget *ust) {
    return new OzetAdimi(d, ust);
}

QWidget *notKarti(const QStringList &notlar, QWidget *ust) {
    const auto [k, l] =
        renkliKutu(QStringLiteral("notKarti"), Tema::Palet::amber50, Tema::Palet::amber200, ust);
    l->addWidget(
        yazi(QStringLiteral("Zelpa AI bağlantısından dolduruldu"), Tema::Palet::amber800, 13, true, k));
    // Each note gets a label of its own, so a long one wraps without running into the next. With
    // no notes the card would still show its heading.
    for (const QString &n : notlar) {
        QLabel *s = yazi(QStringLiteral("• ") + n, Tema::Palet::amber900, 12, false, k);
        s->setWordWrap(true);
        l->addWidget(s);
    }
    return k;
}

QWidget *bagliHesapYok(std::function<void()> git, QWidget *ust) {
    auto *k = new QWidget(ust);
    k->setObjectName(QStringLiteral("bagliHesapYok"));
    auto *l = dpxDikeyDuzen(k, 10, {0, 40, 0, 40});
    l->addWidget(new IkonEtiketi(Ikon{0xF0C1}, 28, renk(Tema::Palet::gri400), k), 0, Qt::AlignCenter);
    QLabel *b = yazi(QStringLiteral("Bağlı sosyal hesap yok"), Tema::Palet::gri900, 16, true, k);
    b->setAlignment(Qt::AlignCenter);
    l->addWidget(b);
    QLabel *m = paragraf(
        QStringLiteral("Toplu üretim için en az bir Instagram, Facebook ya da LinkedIn hesabı bağlı olmalı."),
        k);
    m->setAlignment(Qt::AlignCenter);
    l->addWidget(m);
    // git is moved into the button's handler, which becomes its owner. The handler passes it to
    // sonra with the whole box, because leaving for the accounts can remove this view and the
    // button with it. The plain pointer k is valid there, as the button is its child and cannot
    // outlive it.
    auto *d = new DpxDugme({.etiket = QStringLiteral("Sosyal Hesaplar'a git"),
                            .birincil = true,
                            .eylem =
                                [k, git = std::move(git)] {
                                    sonra(k, git);
                                }},
                           k);
    d->setObjectName(QStringLiteral("hesaplaraGit"));
    l->addWidget(d, 0, Qt::AlignCenter);
    return k;
}

} // namespace tarvix::dijital_toplu
