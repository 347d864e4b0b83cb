/*
 * Shows which page of a list is on screen and passes presses on to the owner, in one of two forms:
 * a text between two arrows, or a count with an optional size choice and a row of painted buttons.
 * New settings enter through ayarla, which stores them in ayar_ and has one of two builders bring
 * the widgets in line with them. Widgets that still fit are kept and refilled; the others are
 * hidden, made nameless and deleted later, because a click may still be running inside one. A
 * press only calls the owner's handler, so the page shown changes when the owner calls ayarla
 * again.
 */
#include "dpx_sayfalama.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cstdlib>

namespace tarvix {

namespace {

constexpr Ikon kIlk{0xf100};
constexpr Ikon kOnceki{0xf104};
constexpr Ikon kSonraki{0xf105};
constexpr Ikon kSon{0xf101};

// Both sizeHint and paintEvent take their font from here, so the width measured is the width
// drawn.
QFont dugmeYazisi(const QFont &taban) {
    QFont f = taban;
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    return f;
}

// One cell of the numbered row: a page number, a gap or an arrow. Its look follows from secili_
// and from whether basildi_ is set: selected is drawn in the accent colour, a handler makes it
// pressable, and neither leaves it grey and disabled.
class SayfaDugmesi : public UzerindeDugmesi {
public:
    // The click is connected once and looks up basildi_ when pressed, so ayarla can swap the
    // handler without touching the connection.
    SayfaDugmesi(QString metin, Ikon ikon, bool secili, std::function<void()> basildi, QWidget *ust)
        : UzerindeDugmesi(ust) {
        // Reached with the Tab key only; a mouse click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
        ayarla(std::move(metin), ikon, secili, std::move(basildi));
        connect(this, &QAbstractButton::clicked, this, [this] {
            // A copy: the press may bring new settings, which give this button another handler.
            const std::function<void()> basildi = basildi_;
            if (basildi)
                basildi();
        });
    }
    // The same button for another page: a turn changes the numbers, rarely how many there are.
    void ayarla(QString metin, Ikon ikon, bool secili, std::function<void()> basildi) {
        ikon_ = ikon;
        secili_ = secili;
        basildi_ = std::move(basildi);
        if (text() != metin)
            setText(metin);
        // The current page has no handler but stays enabled, and a press on it does nothing. A
        // gap, or an arrow at the end of the list, has neither and is disabled.
        setEnabled(secili_ || basildi_);
        setCursor(basildi_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The base class knows nothing of the icon, the selection or the handler, so a change in
        // these alone, with the same text, needs its own repaint.
        update();
    }
    QSize sizeHint() const override {
        // The text gets 16 pixels of room in all and the cell is never narrower than its height: a
        // text 10 wide gives 26, raised to 30, and one 24 wide gives 40. An arrow has no text and
        // so ends up 30 by 30.
        return {std::max(30, QFontMetrics(dugmeYazisi(font())).horizontalAdvance(text()) + 16), 30};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = QColor::fromRgba(Tema::yuzey), kenar = QColor::fromRgba(Tema::Palet::gri200),
               yazi = QColor::fromRgba(Tema::Palet::gri700);
        // The selected state is tested first: the current page has no handler either and would
        // otherwise be painted as a disabled one.
        if (secili_) {
            zemin = kenar = QColor::fromRgba(Tema::birincil);
            yazi = QColor::fromRgba(Tema::Palet::beyaz);
        } else if (!basildi_) {
            yazi = QColor::fromRgba(Tema::Palet::gri300);
        } else if (uzerinde_) {
            zemin = QColor::fromRgba(Tema::Palet::gri100);
            yazi = QColor::fromRgba(Tema::Palet::gri900);
        }
        // Moved in by half a pixel so the one pixel border runs through pixel centres and stays
        // inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(kenar);
        p.setBrush(zemin);
        p.drawRoundedRect(r, 7, 7);
        if (!text().isEmpty()) {
            p.setFont(dugmeYazisi(font()));
            p.setPen(yazi);
            p.drawText(r, Qt::AlignCenter, text());
        } else {
            ikonCiz(p, r, ikon_, 12, yazi);
        }
    }

private:
    Ikon ikon_;
    bool secili_;
    std::function<void()> basildi_;
};

} // namespace

DpxSayfalama::Ayar DpxSayfalama::Ayar::hesapla(int sayfa, qint64 toplam, int sayfaBoyutu,
                                               std::function<void(int)> sayfaDegisti) {
    return hesaptan(DpxSayfaHesabi::hesapla(sayfa, toplam, sayfaBoyutu), std::move(sayfaDegisti));
}

DpxSayfalama::Ayar DpxSayfalama::Ayar::hesaptan(const DpxSayfaHesabi &h,
                                                std::function<void(int)> sayfaDegisti) {
    // Takes over only the page figures and the handler. The size choice, the count text, the
    // margins and the rest keep the defaults of Ayar until the owner sets them on the result.
    Ayar a;
    a.sayfa = h.sayfa;
    a.sayfaSayisi = h.sayfaSayisi;
    a.toplam = h.toplam;
    a.bas = h.bas;
    a.bit = h.bit;
    a.sayfaDegisti = std::move(sayfaDegisti);
    return a;
}

DpxSayfalama::Ayar DpxSayfalama::Ayar::etiketliHesaptan(const DpxSayfaHesabi &h,
                                                        std::function<void(int)> sayfaDegisti, bool mesgul) {
    Ayar a = hesaptan(h, std::move(sayfaDegisti));
    a.etiketli = true;
    a.mesgul = mesgul;
    return a;
}

// Keeps the first page, the last page and those at most two away from sayfa, with a gap wherever
// numbers were skipped. Page 5 of 10 gives 1, gap, 3, 4, 5, 6, 7, gap, 10; the first gap stands
// for page 2 alone. That makes at most nine entries, and n = 0 gives an empty list.
QList<std::optional<int>> DpxSayfalama::pencere(int sayfa, int n) {
    QList<std::optional<int>> sonuc;
    int onceki = 0;
    for (int i = 1; i <= n; ++i) {
        if (i != 1 && i != n && std::abs(i - sayfa) > 2)
            continue;
        // onceki is 0 until the first number is in, so no gap can come before it.
        if (onceki && i - onceki > 1)
            sonuc << std::nullopt;
        sonuc << i;
        onceki = i;
    }
    return sonuc;
}

QString DpxSayfalama::sayfaMetni(int sayfa, int sayfaSayisi) {
    return QStringLiteral("Sayfa ") + QString::number(sayfa) + QStringLiteral(" / ") +
           QString::number(sayfaSayisi);
}

DpxSayfalama::DpxSayfalama(Ayar a, QWidget *ust) : QWidget(ust) {
    // There is no layout yet, so ayarla takes this first call as a change of form and builds
    // everything.
    ayarla(std::move(a));
}

DpxSayfalama::~DpxSayfalama() = default;

void DpxSayfalama::ayarla(Ayar a) {
    // Compared before ayar_ is overwritten below, as the old form is known only from there.
    const bool ayniBicim = layout() && ayar_.etiketli == a.etiketli;
    ayar_ = std::move(a);
    if (!ayniBicim)
        temizle();
    if (ayar_.etiketli)
        etiketliKur();
    else
        numaraliKur();
}

// Takes down whichever form is up, so that the builder called next finds no layout and only null
// pointers and makes its parts from scratch.
void DpxSayfalama::temizle() {
    // A button of the old form may be the one whose click brought the change: it goes later.
    // Nameless meanwhile, so the next settings never find them as the parts to keep.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        w->setObjectName(QString());
        w->hide();
        w->deleteLater();
    }
    // Deleted at once, unlike the widgets: a widget accepts a new layout only when it has none.
    // Deleting a layout leaves the widgets it arranged alive.
    delete layout();
    dugmeler_.clear();
    boyutSecici_ = nullptr;
    etiket_ = nullptr;
    onceki_ = nullptr;
    sonraki_ = nullptr;
}

// isHidden tells only whether the arrow itself was hidden, so the answer also holds for a pager
// whose window is not on screen yet.
DpxDugme *DpxSayfalama::gidilenOnceki() const {
    return onceki_ && !onceki_->isHidden() && onceki_->isEnabled() ? onceki_ : nullptr;
}

DpxDugme *DpxSayfalama::gidilenSonraki() const {
    return sonraki_ && !sonraki_->isHidden() && sonraki_->isEnabled() ? sonraki_ : nullptr;
}

// The widgets are made once, while etiket_ is null; everything below that block runs for each new
// set of settings and only updates them.
void DpxSayfalama::etiketliKur() {
    const Ayar &a = ayar_;
    sayim_ = a.sayim.isEmpty() ? sayfaMetni(a.sayfa, a.sayfaSayisi) : a.sayim;
    if (!etiket_) {
        auto *dizi = new QHBoxLayout(this);
        dizi->setSpacing(8);
        // The stretch takes the spare width and pushes the three parts to the right edge.
        dizi->addStretch(1);
        onceki_ = new DpxDugme({.etiket = QStringLiteral("‹ Önceki")}, this);
        onceki_->setObjectName(QStringLiteral("dpx-sayfa-onceki"));
        etiket_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, Tema::Palet::gri500, this);
        etiket_->setTextFormat(Qt::PlainText);
        etiket_->setObjectName(QStringLiteral("dpx-sayfa-sayimi"));
        sonraki_ = new DpxDugme({.etiket = QStringLiteral("Sonraki ›")}, this);
        sonraki_->setObjectName(QStringLiteral("dpx-sayfa-sonraki"));
        dizi->addWidget(onceki_);
        dizi->addWidget(etiket_);
        dizi->addWidget(sonraki_);
        // The arrows read the settings when pressed, so a pressed arrow always goes one page on
        // from the page shown now.
        const QPointer<DpxSayfalama> ben(this);
        onceki_->setEylem([ben] {
            if (ben && ben->ayar_.sayfaDegisti && ben->ayar_.sayfa > 1)
                ben->ayar_.sayfaDegisti(ben->ayar_.sayfa - 1);
        });
        sonraki_->setEylem([ben] {
            if (ben && ben->ayar_.sayfaDegisti && ben->ayar_.sayfa < ben->ayar_.sayfaSayisi)
                ben->ayar_.sayfaDegisti(ben->ayar_.sayfa + 1);
        });
    }
    layout()->setContentsMargins(a.kenar);
    etiket_->setText(sayim_);
    // Hidden with a single page, disabled at either end or while busy; gidilenOnceki and
    // gidilenSonraki read these very states back.
    const bool oklar = a.sayfaSayisi > 1;
    onceki_->setVisible(oklar);
    sonraki_->setVisible(oklar);
    onceki_->setEnabled(!a.mesgul && a.sayfa > 1);
    sonraki_->setEnabled(!a.mesgul && a.sayfa < a.sayfaSayisi);
}

// Works in three steps: the count text, the left part (kept or rebuilt) and the button row
// (refilled or replaced). The order matters, as rebuilding the left part clears the old buttons
// too.
void DpxSayfalama::numaraliKur() {
    const Ayar &a = ayar_;
    const QString sayi = dpxSay(double(a.toplam));
    // The same words are kept twice: zengin with markup for the label, sayim_ plain for
    // sayimMetni.
    QString zengin = QStringLiteral("Toplam <b>") + sayi + QStringLiteral("</b> kayıt");
    sayim_ = QStringLiteral("Toplam ") + sayi + QStringLiteral(" kayıt");
    if (!a.sayim.isEmpty()) {
        sayim_ = a.sayim;
        // The label reads its text as HTML, so the owner's text is escaped; a "<" in it would
        // otherwise start a tag.
        zengin = a.sayim.toHtmlEscaped();
    } else if (a.toplam >= 1) {
        // Page 3 with 25 a page and 60 records has bas 51 and bit 60, which adds " · 51–60 arası".
        // An empty list shows its total without a range.
        const QString aralik = QStringLiteral(" · ") + QString::number(a.bas) + QStringLiteral("–") +
                               QString::number(a.bit) + QStringLiteral(" arası");
        zengin += aralik;
        sayim_ += aralik;
    }
    // A size without a handler, or a handler without a size, shows no choice.
    const bool boyutlu = a.boyut && a.boyutDegisti;
    // The numbered form's two parts, found by name: the count with the size choice, the buttons.
    QWidget *sol = findChild<QWidget *>(QStringLiteral("dpx-sayfa-sol"), Qt::FindDirectChildrenOnly);
    QWidget *eskiSag = findChild<QWidget *>(QStringLiteral("dpx-sayfa-sag"), Qt::FindDirectChildrenOnly);
    // A page turn or a search changes the count and the buttons, rarely the size choice: the left
    // part stays and takes its new text (making the choice anew was most of a turn's pager), the
    // buttons are made again.
    QLabel *yazi = sol ? sol->findChild<QLabel *>(QStringLiteral("dpx-sayfa-sayimi")) : nullptr;
    // The left part is kept only if it exists and the size choice neither appears nor disappears;
    // otherwise the whole bar is built anew.
    if (yazi && boyutlu == (boyutSecici_ != nullptr)) {
        layout()->setContentsMargins(a.kenar);
        if (yazi->text() != zengin)
            yazi->setText(zengin);
        // The cast holds because boyutSecici_ is only ever set to a DpxSecici<int> below. When it
        // is not null, boyutlu is true here, so a.boyut has a value.
        if (auto *s = static_cast<DpxSecici<int> *>(boyutSecici_); s && s->gosterilen() != a.boyut)
            s->setDeger(*a.boyut);
    } else {
        temizle();
        // temizle has just removed the button row as well, so the code below must neither refill
        // it nor take it out of the new layout.
        eskiSag = nullptr;
        auto *dizi = new SarmaliDuzen(12, 8, true, this);
        dizi->setContentsMargins(a.kenar);
        dizi->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
        sol = new QWidget(this);
        sol->setObjectName(QStringLiteral("dpx-sayfa-sol"));
        auto *solDizi = dpxYatayDuzen(sol, 12);
        yazi = dpxPikselEtiketi(zengin, 13, QFont::Normal, Tema::Palet::gri500, sol);
        yazi->setTextFormat(Qt::RichText);
        yazi->setObjectName(QStringLiteral("dpx-sayfa-sayimi"));
        solDizi->addWidget(yazi);
        if (boyutlu) {
            QList<DpxSecenek<int>> ogeler;
            for (int b : {10, 25, 50, 100})
                ogeler.append({b, QString::number(b) + QStringLiteral(" / sayfa")});
            // The handler of the latest settings, not of the first: the choice outlives them.
            auto *s = new DpxSecici<int>(
                *a.boyut, ogeler,
                [this](const int &b) {
                    // Copied before the call, as the handler may call ayarla, which replaces the
                    // one in ayar_ while it runs.
                    const std::function<void(int)> degisti = ayar_.boyutDegisti;
                    if (degisti)
                        degisti(b);
                },
                sol);
            boyutSecici_ = s;
            solDizi->addWidget(s);
        }
        dizi->addWidget(sol);
        // Shown now, not at the layout's queued show in the next pass: a pager made again on show
        // (a page turn) has its height at once, and the page under it moves once, not twice.
        if (isVisible())
            sol->show();
    }

    // The buttons as this page wants them, then made, or given to the ones shown when as many.
    struct Dugme {
        // Empty for an arrow, which draws ikon instead.
        QString metin;
        Ikon ikon;
        bool secili;
        // Empty for the current page, for a gap and for an arrow that leads nowhere; SayfaDugmesi
        // derives its enabled state from this.
        std::function<void()> basildi;
        QString ipucu;
    };
    QList<Dugme> istenen;
    if (a.sayfaSayisi > 1) {
        const auto git = a.sayfaDegisti;
        // Each handler carries its own copy of the owner's handler and a fixed target page, so a
        // button always leads to the page it was made or refilled for.
        auto sayfayaGit = [git](int n) -> std::function<void()> {
            return [git, n] {
                if (git)
                    git(n);
            };
        };
        // Compared with <= and >= so that a page beyond the range counts as an end: on page 9 of 7
        // the next and last arrows are off.
        const bool basta = a.sayfa <= 1, sonda = a.sayfa >= a.sayfaSayisi;
        // The full form keeps an arrow at the end of the list, greyed, so the row has its four
        // arrows on every page. With yalinOklar such an arrow is left out, which changes the
        // number of buttons.
        if (!a.yalinOklar)
            istenen.append({{}, kIlk, false, basta ? nullptr : sayfayaGit(1), QStringLiteral("İlk sayfa")});
        if (!a.yalinOklar || !basta)
            istenen.append({{},
                            kOnceki,
                            false,
                            basta ? nullptr : sayfayaGit(a.sayfa - 1),
                            QStringLiteral("Önceki sayfa")});
        for (const std::optional<int> &n :
             a.sayfalar.isEmpty() ? pencere(a.sayfa, a.sayfaSayisi) : a.sayfalar) {
            if (!n)
                istenen.append({QStringLiteral("…"), {}, false, nullptr, {}});
            else
                istenen.append(
                    {QString::number(*n), {}, *n == a.sayfa, *n == a.sayfa ? nullptr : sayfayaGit(*n), {}});
        }
        if (!a.yalinOklar || !sonda)
            istenen.append({{},
                            kSonraki,
                            false,
                            sonda ? nullptr : sayfayaGit(a.sayfa + 1),
                            QStringLiteral("Sonraki sayfa")});
        if (!a.yalinOklar)
            istenen.append(
                {{}, kSon, false, sonda ? nullptr : sayfayaGit(a.sayfaSayisi), QStringLiteral("Son sayfa")});
    }
    // Refilling needs the same number of cells. Pages 5 and 6 of 20 both want nine window entries
    // and four arrows, 13 in all, so the row stays; going from page 1 (9 cells) to page 2 (10)
    // makes a new one.
    if (eskiSag && istenen.size() == dugmeler_.size()) {
        for (qsizetype i = 0; i < istenen.size(); ++i) {
            auto *d = static_cast<SayfaDugmesi *>(dugmeler_[i]);
            // A button keeps its place, not its number: from page 5 to 6 of 20 the cell that
            // showed 3 now shows 4.
            d->ayarla(istenen[i].metin, istenen[i].ikon, istenen[i].secili, std::move(istenen[i].basildi));
            if (d->toolTip() != istenen[i].ipucu)
                d->setToolTip(istenen[i].ipucu);
        }
        return;
    }
    // Emptied before the old row goes, so dugmeler() never hands out buttons that are waiting for
    // deletion.
    dugmeler_.clear();
    if (eskiSag) {
        // One of its buttons may be the one whose click brought the change: it goes later,
        // nameless so it is not found again meanwhile.
        layout()->removeWidget(eskiSag);
        eskiSag->setObjectName(QString());
        eskiSag->hide();
        eskiSag->deleteLater();
    }
    // With a single page there is no row at all and only the left part remains.
    if (istenen.isEmpty())
        return;
    auto *sag = new QWidget(this);
    sag->setObjectName(QStringLiteral("dpx-sayfa-sag"));
    auto *sagDizi = dpxYatayDuzen(sag, 4);
    for (Dugme &b : istenen) {
        // Owned by sag, so deleting the row deletes its buttons; dugmeler_ only points to them.
        auto *d = new SayfaDugmesi(b.metin, b.ikon, b.secili, std::move(b.basildi), sag);
        d->setToolTip(b.ipucu);
        dugmeler_ << d;
        sagDizi->addWidget(d);
    }
    layout()->addWidget(sag);
    if (isVisible())
        sag->show();
}

} // namespace tarvix
