/*
 * Holds the catalogue of calculators, the panel that searches it and the window a chosen tool
 * opens in. The panel builds its cards once from araclar(); typing runs ara, which filters through
 * araclariSuz, and listele then shows, hides and rearranges those same cards. A click or Enter
 * reaches AraclarPaneli::ac, which emits secildi and then starts aracAc; that builds the tool,
 * wraps it in an AracKutusu and waits on the dialog. The catalogue's order decides the order of
 * groups and cards and which tool Enter opens.
 */
#include "app/asistan/araclar/araclar_menusu.h"

#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_satirlara_sigdir.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix::araclar {

// Built at the first call and shared by reference afterwards. A title must be unique, because the
// panel matches cards to search results by it; tools with the same group text share a heading. The
// function at the end of an entry makes a new, parentless widget per call, which the window then
// takes in.
const QList<AracTanim> &araclar() {
    static const QList<AracTanim> liste{
        {QStringLiteral("Pazaryeri"), QStringLiteral("Satış Fiyatı Hesapla"),
         QStringLiteral("Komisyon, kargo, KDV mahsuplaşması ve stopajla net kâr"),
         Ikon{0xF07A, IkonStili::Dolu}, Tema::Palet::turuncu500,
         QStringLiteral("trendyol hepsiburada n11 pttavm pazarama komisyon kar marj fiyat stopaj kdv"), true,
         [](AraclarVeriSaglayici *v) -> QWidget * {
             return new MpFiyatAraci(v);
         }},
        {QStringLiteral("Finans"), QStringLiteral("Döviz Kur Çevirici"),
         QStringLiteral("TCMB kurlarıyla TL / USD / EUR / GBP çevirme"), Ikon{0xF362, IkonStili::Dolu},
         Tema::Palet::gok500, QStringLiteral("dolar euro sterlin kur tcmb cevir"), false,
         [](AraclarVeriSaglayici *v) -> QWidget * {
             return new DovizAraci(v);
         }},
        {QStringLiteral("Finans"), QStringLiteral("KDV Hesaplayıcı"),
         QStringLiteral("KDV dahil ile hariç arası matrah ve KDV tutarı"), Ikon{0xF1EC, IkonStili::Dolu},
         Tema::Palet::mavi600, QStringLiteral("kdv vergi matrah dahil haric"), false,
         [](AraclarVeriSaglayici *) -> QWidget * {
             // This calculator works on typed figures alone, so the data provider is not passed
             // on.
             return new KdvAraci;
         }},
        {QStringLiteral("Finans"), QStringLiteral("İskonto Hesaplayıcı"),
         QStringLiteral("İndirim oranı ile indirimli fiyat arası hesap"), Ikon{0xF295, IkonStili::Dolu},
         Tema::Palet::mor500, QStringLiteral("indirim iskonto oran kampanya"), false,
         [](AraclarVeriSaglayici *) -> QWidget * {
             return new IskontoAraci;
         }},
        {QStringLiteral("Finans"), QStringLiteral("Net Kazanç ↔ Teklif Fiyatı"),
         QStringLiteral("Elinize geçecek net ile müşterinin göreceği fiyat; gelir vergisi payı ve stopaj"),
         Ikon{0xF4C0, IkonStili::Dolu}, Tema::Palet::yesil600,
         QStringLiteral(
             "net brut gelir vergisi stopaj serbest meslek makbuz smm teklif fiyat kdv hizmet kazanc"),
         true,
         [](AraclarVeriSaglayici *) -> QWidget * {
             return new NetKazancAraci;
         }},
    };
    return liste;
}

QList<AracTanim> araclariSuz(const QString &metin) {
    // Both sides go through crKucuk, so case does not matter. The text is sought as one piece, not
    // word by word: "dolar euro" finds the currency tool by its keywords, "euro dolar" finds
    // nothing.
    const QString aranan = crKucuk(metin.trimmed());
    if (aranan.isEmpty())
        return araclar();
    QList<AracTanim> sonuc;
    for (const AracTanim &t : araclar())
        if (crKucuk(t.baslik + QLatin1Char(' ') + t.aciklama + QLatin1Char(' ') + t.grup + QLatin1Char(' ') +
                    t.anahtarlar)
                .contains(aranan))
            sonuc.append(t);
    return sonuc;
}

QString aracGrupBasligi(const QString &grup, const QString &dil) {
    if (dil == QLatin1String("en"))
        return grup.toUpper();
    QString s = grup;
    // toUpper ignores the locale and would turn i into I, so the Turkish letters are exchanged
    // first: "Finans" becomes "FİNANS". In English the plain rule holds and gives "FINANS".
    s.replace(QChar(u'i'), QChar(u'İ')).replace(QChar(u'ı'), QLatin1Char('I'));
    return s.toUpper();
}

namespace {

// The tool's window: white, 12 px corners; the header's icon in the tool's colour, the title on
// one line, the close button; the tool under it, scrolling when the window is short. As wide as
// the tool allows (800 or 500 px, the window's room first) and as high as the tool needs.
class AracKutusu : public QFrame {
public:
    AracKutusu(const AracTanim &tanim, QWidget *arac) : genislik_(tanim.genis ? 800 : 500), arac_(arac) {
        setObjectName(QStringLiteral("aracPenceresi"));
        setStyleSheet(QStringLiteral("#aracPenceresi { background: %1; border-radius: 12px; }")
                          .arg(Tema::stilRengi(Tema::Palet::beyaz)));
        // A ceiling, not a fixed width: in a narrow window the box may shrink, and heightForWidth
        // then answers for the smaller width.
        setMaximumWidth(genislik_);
        auto *dizi = dpxDikeyDuzen(this, 0);
        ust_ = new QWidget;
        auto *yatay = dpxYatayDuzen(ust_, 10, {20, 14, 14, 12});
        yatay->addWidget(new IkonEtiketi(tanim.ikon, 16, QColor::fromRgba(tanim.renk)));
        auto *baslik = new QLabel;
        baslik->setObjectName(QStringLiteral("aracBasligi"));
        baslik->setTextFormat(Qt::PlainText);
        baslik->setFont(dpxYazi(15, QFont::Bold));
        baslik->setText(tanim.baslik);
        // With the width hint ignored a long title cannot widen the window; the label takes the
        // room the icon and the close button leave.
        baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        yatay->addWidget(baslik, 1);
        auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat")});
        kapat->setObjectName(QStringLiteral("aracKapat"));
        connect(kapat, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        yatay->addWidget(kapat);
        dizi->addWidget(ust_);
        auto *kaydirma = dpxDikeyKaydirma();
        auto *tasiyici = new QWidget;
        tasiyici->setObjectName(QStringLiteral("aracGovdesi"));
        // heightForWidth counts these same margins, the 4 above the tool and kKenar at the other
        // sides; a change here must be made there too, or the tool scrolls without need or leaves
        // a gap.
        auto *ic = dpxDikeyDuzen(tasiyici, -1, {kKenar, 4, kKenar, kKenar});
        ic->addWidget(arac);
        kaydirma->setWidget(tasiyici);
        kaydirma->setStyleSheet(QStringLiteral("QScrollArea, #aracGovdesi { background: transparent; }"));
        dizi->addWidget(kaydirma, 1);
        // The tool grows inside the scroll area (the currency form once the rates are in): the
        // dialog is told, so it takes the new height.
        arac->installEventFilter(this);
    }

    // The preferred height is the one that belongs to the full width, so the dialog can open
    // without a scroll bar where there is room for it.
    QSize sizeHint() const override { return {genislik_, heightForWidth(genislik_)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override {
        // The tool is measured at the width it really gets: 760 px in a window of 800, 460 in one
        // of 500.
        const int ic = genislik - 2 * kKenar;
        // A tool with wrapping text needs more height when narrow, so it is asked for that width;
        // the others answer with their size hint.
        const int arac = arac_->hasHeightForWidth() ? arac_->heightForWidth(ic) : arac_->sizeHint().height();
        return ust_->sizeHint().height() + 4 + arac + kKenar;
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // A scroll area does not pass its content's new size hint on to its parents, so the
        // request is repeated on the box. It is posted, not sent, so the layout runs after the
        // current event; the queue owns the event, which is why it is made with new. The original
        // goes on to the base class, so the tool still lays itself out.
        if (nesne == arac_ && olay->type() == QEvent::LayoutRequest)
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        return QFrame::eventFilter(nesne, olay);
    }

private:
    static constexpr int kKenar = 20;
    int genislik_;
    QWidget *arac_;
    QWidget *ust_ = nullptr;
};

// A tool's card in the panel: the icon in a 34 px square of its colour, the title in bold and
// the text under it; lit and lifted by 1 px under the pointer.
class AracKarti : public QWidget {
public:
    AracKarti(const AracTanim &t, std::function<void()> ac) : ac_(std::move(ac)), tanim_(t) {
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the card when the pointer enters or leaves; paintEvent reads underMouse
        // and would otherwise keep the old look.
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(kYukseklik);
        // The card has room for two lines of the description; the tooltip carries the whole of it.
        setToolTip(t.aciklama);
        setAccessibleName(t.baslik);
    }
    static constexpr int kYukseklik = 66;
    QSize sizeHint() const override { return {240, kYukseklik}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool uzerinde = underMouse();
        // The half pixels put the 1 px border on whole pixels. Both states lose 2 px of height, at
        // different ends, so the card moves up under the pointer without changing size: at 66 px
        // the frame is 64 high either way.
        const QRectF alan = QRectF(rect()).adjusted(0.5, uzerinde ? 0.5 : 1.5, -0.5, uzerinde ? -1.5 : -0.5);
        p.setPen(QPen(QColor::fromRgba(uzerinde ? Tema::Palet::gri300 : Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(uzerinde ? Tema::Palet::gri50 : Tema::Palet::beyaz));
        p.drawRoundedRect(alan, 10, 10);
        // Half of 34 is 17, so the square sits in the middle of the frame and rises with it.
        const QRectF kare(alan.left() + 10, alan.center().y() - 17, 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(tanim_.renk));
        p.drawRoundedRect(kare, 8, 8);
        ikonCiz(p, kare, tanim_.ikon, 15, QColor::fromRgba(Tema::Palet::beyaz));
        const qreal x = kare.right() + 10;
        // The text takes what is left beside the square, with 10 px kept free on the right: 175 px
        // on a card 240 wide.
        const QRectF yazi(x, alan.top() + 8, alan.right() - x - 10, alan.height() - 16);
        p.setPen(QColor::fromRgba(Tema::Palet::gri900));
        p.setFont(dpxYazi(12.5, QFont::Bold));
        // The metrics are read after the font is set on the painter, since the title's height also
        // decides where the description starts.
        const QFontMetrics ub(p.font());
        p.drawText(QRectF(yazi.left(), yazi.top(), yazi.width(), ub.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   ub.elidedText(tanim_.baslik, Qt::ElideRight, int(yazi.width())));
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.setFont(dpxYazi(11));
        const QFontMetrics kb(p.font());
        // The text in at most two lines under the title, the second cut with "…".
        const DpxSigan satirlar = dpxSatirlaraSigdir(tanim_.aciklama, p.font(), yazi.width(), 2);
        qreal y = yazi.top() + ub.height() + 2;
        for (const QString &satir : satirlar.satirlar) {
            p.drawText(QRectF(yazi.left(), y, yazi.width(), kb.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       satir);
            y += kb.height();
        }
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // Acts on release and only inside the card, so a press can be taken back by dragging the
        // pointer away.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && ac_) {
            // The action closes the panel and may take this card with it; the copy keeps the
            // function and what it captured alive until the call returns.
            const auto ac = ac_;
            ac();
        }
    }

private:
    std::function<void()> ac_;
    AracTanim tanim_;
};

} // namespace

// The definition is taken by value, so the coroutine keeps its own copy while it waits, whatever
// becomes of the caller's.
QCoro::Task<> aracAc(QWidget *baglam, AracTanim tanim, AraclarVeriSaglayici *veri) {
    QWidget *arac = tanim.olustur(veri);
    arac->setObjectName(QStringLiteral("arac"));
    // The box's layout makes the tool its descendant, so the tool is destroyed together with the
    // box.
    auto *kutu = new AracKutusu(tanim, arac);
    co_await dpxDiyalogAc(baglam, kutu);
}

// One heading with its cards. The title stored beside a card is the key by which listele finds out
// whether it matched.
struct AraclarPaneli::Grup {
    QString ad;
    QWidget *kap = nullptr;
    QLabel *baslik = nullptr;
    QGridLayout *izgara = nullptr;
    QList<QPair<QString, QWidget *>> kartlar; // by the tool's title, in catalogue order
};

// Builds the search field, the empty note and all groups and cards a single time. Later searches
// create no widgets, so a tool added to the catalogue needs no change here.
AraclarPaneli::AraclarPaneli(AraclarVeriSaglayici *veri, QString dil, QWidget *baglam, QWidget *ust)
    : QWidget(ust), veri_(veri), dil_(std::move(dil)), baglam_(baglam) {
    auto *dizi = dpxDikeyDuzen(this, 10, {12, 12, 12, 12});
    DpxGirdi::Ayar a;
    a.ipucu = QStringLiteral("Araç ara…");
    a.otomatikOdak = true;
    a.degisti = [this](const QString &metin) {
        ara(metin);
    };
    a.enter = [this] {
        // Opens the first match in catalogue order; with a blank search that is the catalogue's
        // first tool.
        if (!eslesen_.isEmpty())
            ac(eslesen_.first());
    };
    arama_ = new DpxGirdi(std::move(a));
    arama_->setObjectName(QStringLiteral("araclarArama"));
    dizi->addWidget(arama_);
    auto *kaydirma = dpxDikeyKaydirma();
    auto *tasiyici = new QWidget;
    tasiyici->setObjectName(QStringLiteral("araclarListesi"));
    // The order in this layout is fixed: the empty note at 0, the groups from 1, the stretch at
    // the end. listele relies on it when it moves groups.
    liste_ = dpxDikeyDuzen(tasiyici, 6);
    bos_ = new QLabel(QStringLiteral("Eşleşen araç yok."));
    bos_->setObjectName(QStringLiteral("araclarBos"));
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setFont(dpxYazi(12.5));
    bos_->setStyleSheet(
        QStringLiteral("color: %1; padding: 18px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    liste_->addWidget(bos_);
    for (const AracTanim &t : araclar()) {
        // A group is made when its first tool turns up, so gruplar_ follows the catalogue without
        // a list of its own.
        auto bulunan =
            std::find_if(gruplar_.begin(), gruplar_.end(), [&](const auto &g) { return g->ad == t.grup; });
        if (bulunan == gruplar_.end()) {
            auto g = std::make_shared<Grup>();
            g->ad = t.grup;
            g->kap = new QWidget;
            auto *gd = dpxDikeyDuzen(g->kap, 6);
            g->baslik = new QLabel(aracGrupBasligi(t.grup, dil_));
            g->baslik->setFont(dpxYazi(11, QFont::Bold));
            g->baslik->setStyleSheet(
                QStringLiteral("color: %1; padding-top: 4px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
            gd->addWidget(g->baslik);
            g->izgara = new QGridLayout;
            g->izgara->setSpacing(8);
            g->izgara->setColumnStretch(0, 1);
            g->izgara->setColumnStretch(1, 1);
            gd->addLayout(g->izgara);
            liste_->addWidget(g->kap);
            gruplar_.append(g);
            // Appending can move the list's storage and leave the old iterator invalid, so it is
            // set again to the new last entry.
            bulunan = gruplar_.end() - 1;
        }
        // The card's action holds its own copy of the definition and does not depend on the
        // current search result.
        auto *kart = new AracKarti(t, [this, t] { ac(t); });
        // Ignoring the width hints lets the two columns share the width equally, whatever their
        // cards contain.
        kart->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        (*bulunan)->kartlar.append({t.baslik, kart});
    }
    // Takes up the spare height, so that a few matches stay at the top instead of spreading out.
    liste_->addStretch(1);
    kaydirma->setWidget(tasiyici);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea, #araclarListesi { background: transparent; }"));
    dizi->addWidget(kaydirma, 1);
    // An empty search matches the whole catalogue and gives the first listing. It comes last
    // because listele needs the note, the groups and the cards.
    ara(QString());
}

void AraclarPaneli::ara(const QString &metin) {
    eslesen_ = araclariSuz(metin);
    listele();
}

void AraclarPaneli::listele() {
    gorunen_.clear();
    bos_->setVisible(eslesen_.isEmpty());
    if (eslesen_.isEmpty())
        gorunen_ << bos_->text();
    // Groups in the order of their first matching tool; two cards a row.
    QList<std::shared_ptr<Grup>> sira;
    for (const AracTanim &t : eslesen_)
        for (const auto &g : gruplar_)
            if (g->ad == t.grup && !sira.contains(g))
                sira.append(g);
    int yer = 1; // after the empty note
    for (const auto &g : sira) {
        // A group already in its place is left alone. If a search matches just the second group,
        // that one moves from 2 to 1 and pushes the hidden one behind it; clearing the search
        // brings the first back to 1 in the same way. The stretch stays last.
        if (liste_->indexOf(g->kap) != yer) {
            liste_->removeWidget(g->kap);
            liste_->insertWidget(yer, g->kap);
        }
        ++yer;
    }
    for (const auto &g : gruplar_) {
        const bool gorunur = sira.contains(g);
        g->kap->setVisible(gorunur);
        int i = 0;
        for (const auto &[baslik, kart] : g->kartlar) {
            const bool eslesti = std::any_of(eslesen_.begin(), eslesen_.end(),
                                             [&](const AracTanim &t) { return t.baslik == baslik; });
            // The card leaves its old cell first, so that a match hidden before or after it does
            // not leave a hole in the grid.
            g->izgara->removeWidget(kart);
            kart->setVisible(eslesti);
            if (!eslesti)
                continue;
            // i counts the group's matches, not its cards, so they close up two to a row: the
            // third match has i = 2 and goes to row 1, column 0.
            g->izgara->addWidget(kart, i / 2, i % 2);
            gorunen_ << g->baslik->text() + QStringLiteral(": ") + baslik;
            ++i;
        }
    }
    // The text order follows the groups' order.
    QStringList sirali;
    // The entries were gathered group by group in gruplar_ order; here they are picked out again
    // by their heading in the order of sira. Without a match sirali stays empty and gorunen_ keeps
    // the note's text.
    for (const auto &g : sira)
        for (const QString &s : std::as_const(gorunen_))
            if (s.startsWith(g->baslik->text() + QStringLiteral(": ")))
                sirali << s;
    if (!sirali.isEmpty())
        gorunen_ = sirali;
}

QStringList AraclarPaneli::gorunen() const {
    return gorunen_;
}

void AraclarPaneli::ac(const AracTanim &tanim) {
    // The window opens over the window the panel hangs in; the panel itself closes first.
    QWidget *pencere = baglam_ ? baglam_->window() : window();
    // Taken before the signal, because closing the panel may destroy it and no member may be read
    // afterwards. The guarded pointer turns null if the provider goes in the meantime.
    QPointer<AraclarVeriSaglayici> veri = veri_;
    Q_EMIT secildi();
    // The returned task is not kept: the coroutine runs at once up to its wait on the dialog and
    // finishes by itself when that closes.
    aracAc(pencere, tanim, veri.data());
}

} // namespace tarvix::araclar
