/*
 * Builds the list pane of the Teams panel: a search box, a row of tabs and the content under them.
 * Data comes in as one ListeGirdisi through ayarla(), which remakes the tabs and lets icerigiKur()
 * choose between error, spinner, search results and the current tab. People and groups are painted
 * by a delegate from a model, so a later read can swap the rows in place; favourites, projects,
 * meetings and search results are Satir widgets stacked in a scroll area and built anew. Taps
 * travel back through the callbacks in eylemler_, which are tested before they are called. The
 * chosen item is matched by a text key in seciliAnahtar, made of a letter and an id.
 */
#include "app/teams/teams_paneli_liste.h"

#include "app/core/arama_normal.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"
#include "app/teams/teams_sohbet_veri.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tarvix::teams {

namespace {

using namespace Tema::Palet;

// A row may rebuild the list from its own tap: the old widgets go at the next turn.
QFont listeYazisi(int piksel, QFont::Weight agirlik = QFont::Normal) {
    // Sizes are set in pixels on a copy of the application font, so text measured here and text
    // painted later with the same arguments agree.
    QFont f = QApplication::font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    return f;
}

// Draws the unread pill against the right end of alan, centred vertically. The width has a floor
// of 18, equal to the height, so a single digit sits in a circle; a wider text stretches it, and
// anything above 99 becomes "99+". With alan.right() at 285 and a width of 18, the pill covers 267
// to 284.
void rozetCiz(QPainter &p, const QRect &alan, qint64 sayi) {
    const QString metin = sayi > 99 ? QStringLiteral("99+") : QString::number(sayi);
    const QFont f = listeYazisi(10, QFont::Bold);
    const int w = std::max(18, QFontMetrics(f).horizontalAdvance(metin) + 10);
    const QRect r(alan.right() - w, alan.center().y() - 9, w, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(palet::kRozet));
    p.drawRoundedRect(r, 9, 9);
    p.setFont(f);
    p.setPen(QColor(beyaz));
    p.drawText(r, Qt::AlignCenter, metin);
}

// Room a row must leave for the pill of rozetCiz(): the text, font, padding and floor have to stay
// the same in both, or the title runs under the pill. The last 8 is the distance from the row's
// edge. A digit 6 pixels wide gives max(18, 16) + 8 = 26; zero or less takes no room.
int rozetGenisligi(qint64 sayi) {
    if (sayi <= 0)
        return 0;
    const QString metin = sayi > 99 ? QStringLiteral("99+") : QString::number(sayi);
    return std::max(18, QFontMetrics(listeYazisi(10, QFont::Bold)).horizontalAdvance(metin) + 10) + 8;
}

// One row of the people or group tab, drawn only while on screen.
struct CizilenSatir {
    // The name the avatar's initial is taken from; the title shown can differ, since a person
    // without a name is titled by e-mail.
    QString ad;
    // Holds the contact's or conversation's id, which teamsRenk() turns into the avatar colour, so
    // a row keeps its colour when the order changes.
    qint64 renk = 0;
    bool grup = false;
    QString baslik, alt;
    qint64 rozet = 0;
    bool secili = false;
    // Reaches the list's actions through a pointer to the owning Liste's eylemler_, so a row must
    // not be used after that Liste is gone.
    std::function<void()> dokun;

    // Drawn alike: the tap aside, which a new read's record replaces.
    bool ayniGorunur(const CizilenSatir &o) const {
        // Every field that paint() reads must be compared here: one left out would change in the
        // model without its row being repainted. The tap cannot be compared, as std::function has
        // no such equality.
        return ad == o.ad && renk == o.renk && grup == o.grup && baslik == o.baslik && alt == o.alt &&
               rozet == o.rozet && secili == o.secili;
    }
};

// Flat, read-only model that owns the rows of the people or group tab. The delegate takes whole
// records through satir() instead of asking for roles one by one.
class TembelModel : public QAbstractListModel {
public:
    explicit TembelModel(QList<CizilenSatir> satirlar, QObject *ust)
        : QAbstractListModel(ust), satirlar_(std::move(satirlar)) {}
    int rowCount(const QModelIndex &ust = {}) const override {
        // Rows have no children, so a valid parent must report zero, as Qt expects of a list
        // model.
        return ust.isValid() ? 0 : int(satirlar_.size());
    }
    QVariant data(const QModelIndex &i, int rol) const override {
        if (!i.isValid())
            return {};
        // Painting does not use these roles; they serve accessibility tools and
        // Liste::basliklar().
        if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
            return satirlar_.at(i.row()).baslik;
        return {};
    }
    // The index must be in range. The reference points into satirlar_ and holds until guncelle()
    // replaces the rows, so code that runs later has to copy what it needs.
    const CizilenSatir &satir(int i) const { return satirlar_.at(i); }
    // The rows of a later read: as many as shown are taken in place, only the rows drawn otherwise
    // reported changed (none when nothing changed); another count starts the list anew.
    void guncelle(QList<CizilenSatir> yeni) {
        if (yeni.size() != satirlar_.size()) {
            beginResetModel();
            satirlar_ = std::move(yeni);
            endResetModel();
            return;
        }
        // Finds the first and last row that look different, and must do so before the new rows are
        // moved in. One span is reported: if rows 2 and 5 differ, 2 to 5 are repainted, with 3 and
        // 4 among them.
        int ilk = -1, son = -1;
        for (int i = 0; i < int(yeni.size()); ++i)
            if (!satirlar_.at(i).ayniGorunur(yeni.at(i))) {
                if (ilk < 0)
                    ilk = i;
                son = i;
            }
        // The rows are taken even when none looks different, because their taps carry the newly
        // read records. This comes before the signal, so that a view answering it reads the new
        // data.
        satirlar_ = std::move(yeni);
        if (ilk >= 0)
            Q_EMIT dataChanged(index(ilk), index(son));
    }

private:
    QList<CizilenSatir> satirlar_;
};

// Paints a row of TembelModel with the measures and colours of a Satir, so that both kinds of tab
// look alike.
class TembelCizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height is the same with or without a second line, which the view's
    // setUniformItemSizes(true) depends on.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {200, 54}; }
    void paint(QPainter *p, const QStyleOptionViewItem &s, const QModelIndex &i) const override {
        // The cast is unchecked: this delegate may only serve a view whose model is a TembelModel
        // itself, with no proxy model between them.
        const auto *m = static_cast<const TembelModel *>(i.model());
        const CizilenSatir &r = m->satir(i.row());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect alan = s.rect.adjusted(6, 2, -6, -2);
        // A chosen row keeps its own colour under the mouse; the hover grey is for the others.
        if (r.secili || (s.state & QStyle::State_MouseOver)) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(r.secili ? mor50 : gri100));
            p->drawRoundedRect(alan, 10, 10);
        }
        // The avatar as TeamsAvatar draws it: an initial on a circle, a group on a rounded square.
        const QRect av(alan.left() + 6, alan.center().y() - 18, 36, 36);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(teamsRenk(r.renk)));
        if (r.grup) {
            p->drawRoundedRect(av, 10, 10);
            ikonCiz(*p, QRectF(av), Ikon{0xf0c0}, 15, QColor(beyaz));
        } else {
            p->drawEllipse(av);
            p->setFont(listeYazisi(15, QFont::DemiBold));
            p->setPen(QColor(beyaz));
            p->drawText(av, Qt::AlignCenter, basHarf(r.ad));
        }
        const int rg = rozetGenisligi(r.rozet);
        // The text starts 10 pixels after the avatar and stops 4 before the row's inner edge, less
        // the pill's room. In a 300 wide row alan runs from 6 to 293 and the avatar from 12 to 47,
        // so the text starts at 57 and is 293 - 47 - 14 = 232 wide, or 206 beside a 26 pixel pill.
        const QRect metin(av.right() + 10, alan.top(), alan.right() - av.right() - 14 - rg, alan.height());
        const QFont bf = listeYazisi(13, r.rozet > 0 ? QFont::Bold : QFont::DemiBold);
        p->setFont(bf);
        p->setPen(QColor(gri900));
        const QFontMetrics bm(bf);
        // A title alone is centred; with a second line its bottom meets the middle of the row and
        // the second line starts one pixel below the middle.
        const int ust =
            r.alt.isEmpty() ? metin.center().y() - bm.height() / 2 : metin.center().y() - bm.height();
        p->drawText(QRect(metin.left(), ust, metin.width(), bm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    bm.elidedText(r.baslik, Qt::ElideRight, metin.width()));
        if (!r.alt.isEmpty()) {
            const QFont af = listeYazisi(11);
            p->setFont(af);
            p->setPen(QColor(gri500));
            const QFontMetrics am(af);
            p->drawText(QRect(metin.left(), metin.center().y() + 1, metin.width(), am.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        am.elidedText(r.alt, Qt::ElideRight, metin.width()));
        }
        // The 8 pixels cut off here are the same 8 that rozetGenisligi() adds, so change them
        // together.
        if (r.rozet > 0)
            rozetCiz(*p, alan.adjusted(0, 0, -8, 0), r.rozet);
        // Pairs with save(): the view paints the next row with the same painter, which must not
        // inherit this row's font, pen or brush.
        p->restore();
    }
};

// With yukseklik at 0 the widget fills whatever the layout gives it, which suits a whole tab. A
// fixed height lets it stand as one row among others, below an action button.
QWidget *bosDurum(Ikon simge, const QString &metin, QWidget *ust, int yukseklik = 0) {
    auto *b = new TeamsBos(simge, metin, ust);
    b->setObjectName(QStringLiteral("bos"));
    if (yukseklik > 0)
        b->setFixedHeight(yukseklik);
    return b;
}

// A person without a name is shown by e-mail, so the row still has a title.
QString kisiBasligi(const TeamsContact &k) {
    const QString ad = k.fullName();
    return ad.isEmpty() ? k.email : ad;
}

} // namespace

// Adds up unread messages, not the items that have some: two groups with 3 and 4 unread give 7.
// The switch has no default, so a compiler can point out a new Sekme value that is not counted.
qint64 sekmeSayisi(const TeamsBootstrap &b, Sekme sekme) {
    qint64 s = 0;
    switch (sekme) {
    case Sekme::favoriler:
        for (const TeamsFavorite &f : b.favorites)
            s += f.unreadCount;
        break;
    case Sekme::kisiler:
        for (const TeamsContact &k : b.contacts)
            s += k.unreadCount;
        break;
    case Sekme::gruplar:
        for (const TeamsConversation &g : b.groups)
            s += g.unreadCount;
        break;
    case Sekme::projeler:
        for (const TeamsProject &p : b.projects)
            s += p.unreadCount;
        break;
    case Sekme::toplantilar:
        for (const TeamsMeeting &t : b.meetings)
            s += t.unreadCount;
        break;
    }
    return s;
}

// Most unread first, then by normalised name; a person with 2 unread stands above one with none
// whatever their names. The normalised name is worked out once for each person and carried along,
// since a sort compares the same entry many times. The sort is stable, so full ties keep the order
// they came in.
QList<TeamsContact> siraliKisiler(const QList<TeamsContact> &kisiler) {
    QList<std::pair<QString, TeamsContact>> l;
    l.reserve(kisiler.size());
    for (const TeamsContact &k : kisiler)
        l.append({aramaNormal(k.fullName()), k});
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) {
        if (a.second.unreadCount != b.second.unreadCount)
            return a.second.unreadCount > b.second.unreadCount;
        return a.first < b.first;
    });
    QList<TeamsContact> s;
    s.reserve(l.size());
    // Moves out of the local pairs, which are not used again, instead of copying each contact a
    // second time.
    for (auto &[_, k] : l)
        s.append(std::move(k));
    return s;
}

// Same order as siraliKisiler(), sorting a copy so the caller's list stays as it was. Names are
// normalised inside the comparison, and only for two projects with equal unread counts.
QList<TeamsProject> siraliProjeler(const QList<TeamsProject> &projeler) {
    QList<TeamsProject> s = projeler;
    std::stable_sort(s.begin(), s.end(), [](const TeamsProject &a, const TeamsProject &b) {
        if (a.unreadCount != b.unreadCount)
            return a.unreadCount > b.unreadCount;
        return aramaNormal(a.name) < aramaNormal(b.name);
    });
    return s;
}

// Upcoming meetings, soonest first. Starts are compared as text, so the order follows time only
// while they share one format that sorts as text, year first. A meeting without a start counts as
// an empty text and comes first.
QList<TeamsMeeting> yaklasanToplantilar(const QList<TeamsMeeting> &toplantilar) {
    QList<TeamsMeeting> s;
    for (const TeamsMeeting &t : toplantilar)
        if (!t.isPast)
            s.append(t);
    std::stable_sort(s.begin(), s.end(), [](const TeamsMeeting &a, const TeamsMeeting &b) {
        return a.startsAt.value_or(QString()) < b.startsAt.value_or(QString());
    });
    return s;
}

// The counterpart of yaklasanToplantilar(), latest first. The two split the list by isPast, so a
// meeting lands in exactly one of them; here one without a start comes last.
QList<TeamsMeeting> gecmisToplantilar(const QList<TeamsMeeting> &toplantilar) {
    QList<TeamsMeeting> s;
    for (const TeamsMeeting &t : toplantilar)
        if (t.isPast)
            s.append(t);
    std::stable_sort(s.begin(), s.end(), [](const TeamsMeeting &a, const TeamsMeeting &b) {
        return a.startsAt.value_or(QString()) > b.startsAt.value_or(QString());
    });
    return s;
}

// A link typed without a scheme gets https in front, while one that already contains "://" is kept
// with whatever scheme it has. Empty input would come back as a bare scheme, so callers must rule
// it out first.
QString toplantiBaglantisi(const QString &baglanti) {
    const QString b = baglanti.trimmed();
    return b.contains(QStringLiteral("://")) ? b : QStringLiteral("https://") + b;
}

// Takes over ayar.onde and ayar.son, either of which may be null: both are reparented to the row
// and deleted with it, so callers make them without a parent and must not share them between rows.
Satir::Satir(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("satir"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto *d = dpxYatayDuzen(this, 10, {12, 8, 10, 8});
    if (ayar_.onde) {
        ayar_.onde->setParent(this);
        d->addWidget(ayar_.onde);
    }
    auto *sutun = dpxDikeyDuzen(nullptr, 1);
    auto *b =
        dpxPikselEtiketi(ayar_.baslik, 13, ayar_.rozet > 0 ? QFont::Bold : QFont::DemiBold, gri900, this);
    // Titles are names typed by people. Left to guess the format, a QLabel would render text that
    // looks like markup.
    b->setTextFormat(Qt::PlainText);
    b->setMinimumWidth(10);
    // Ignoring the label's own width keeps a long title from making the row wider than the list;
    // the label takes what the avatar, pill and trailing widget leave.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sutun->addWidget(b);
    if (!ayar_.alt.isEmpty()) {
        auto *a = dpxPikselEtiketi(ayar_.alt, 11, QFont::Normal, gri500, this);
        a->setTextFormat(Qt::PlainText);
        a->setMinimumWidth(10);
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sutun->addWidget(a);
    }
    d->addLayout(sutun, 1);
    if (ayar_.rozet > 0)
        d->addWidget(new TeamsRozet(ayar_.rozet, this));
    if (ayar_.son) {
        ayar_.son->setParent(this);
        d->addWidget(ayar_.son);
    }
    // Has to stay after all children are added, as it fades those present at this moment. Each
    // child needs its own effect, because Qt allows an effect on one widget at a time. Only direct
    // children get one: a nested widget would be faded twice, to about 0.55 × 0.55 = 0.30. The
    // background from paintEvent() keeps its full strength.
    if (ayar_.soluk) {
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            auto *etki = new QGraphicsOpacityEffect(w);
            etki->setOpacity(0.55);
            w->setGraphicsEffect(etki);
        }
    }
}

// Paints the same inset rounded shape as TembelCizici, so a change here belongs there too. A row
// neither chosen nor hovered paints nothing and lets the list's background through.
void Satir::paintEvent(QPaintEvent *) {
    if (!ayar_.secili && !uzerinde_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ayar_.secili ? mor50 : gri100));
    p.drawRoundedRect(rect().adjusted(6, 2, -6, -2), 10, 10);
}

void Satir::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void Satir::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

// Releasing outside the row cancels the tap, as with a button. The call stands last because it may
// lead to the list being rebuilt and this row removed.
void Satir::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        dokun();
}

// A tab shows either its label or, when simge is set, just the icon. The label is painted by hand,
// so it is also given as the accessible name, and as a tooltip where only the icon is seen.
SekmeDugmesi::SekmeDugmesi(QString etiket, qint64 sayi, bool secili, std::function<void()> dokun, Ikon simge,
                           QWidget *ust)
    : QWidget(ust), etiket_(std::move(etiket)), sayi_(sayi), secili_(secili), dokun_(std::move(dokun)),
      simge_(simge) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(34);
    // Ignoring the text's width lets the label tabs share the row evenly through their equal
    // stretch, whatever the length of their words.
    if (simge_.bos())
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (!simge_.bos())
        setToolTip(etiket_);
    setAccessibleName(etiket_);
}

// Measured in bold, the font of the chosen tab, so choosing a tab does not change its hint. An
// icon tab asks for 16 + 12 = 28, which a layout raises to the minimum of 34.
QSize SekmeDugmesi::sizeHint() const {
    const int metin =
        simge_.bos() ? QFontMetrics(listeYazisi(12, QFont::Bold)).horizontalAdvance(etiket_) : 16;
    return {metin + 12, 34};
}

// Small enough for a narrow pane: four label tabs and the star need at least 4 × 40 + 34 = 194
// pixels.
QSize SekmeDugmesi::minimumSizeHint() const {
    return {simge_.bos() ? 40 : 34, 34};
}

// The count sits on the label's upper right corner, so that five tabs fit the 300 wide list.
void SekmeDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3 pixels left free at the top let the count pill, which starts at 1, stick out over the
    // tab's background.
    const QRect r = rect().adjusted(1, 3, -1, -3);
    if (secili_) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(mor50));
        p.drawRoundedRect(r, 8, 8);
    }
    // Right edge of the label or icon as drawn, from which the pill is placed.
    int sag;
    if (simge_.bos()) {
        QFont f = listeYazisi(12, secili_ ? QFont::Bold : QFont::Medium);
        // A label too long for its share of the wide list's 300 pixels goes a size down first.
        if (QFontMetrics(f).horizontalAdvance(etiket_) + 2 > r.width() - 4)
            f.setPixelSize(11);
        p.setFont(f);
        p.setPen(QColor(secili_ ? mor600 : gri600));
        const QFontMetrics fm(f);
        // Caps the text at the tab's inner width. In a 60 wide tab r is 58 and the cap 54: a label
        // measuring 56 with its 2 spare pixels drops to size 11, and is cut with an ellipsis if it
        // is still wider than 54.
        const int w = std::min(r.width() - 4, fm.horizontalAdvance(etiket_) + 2);
        const int x = r.center().x() - w / 2;
        p.drawText(QRect(x, r.top() + 2, w, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(etiket_, Qt::ElideRight, w));
        sag = x + w;
    } else {
        ikonCiz(p, QRectF(r.center().x() - 8, r.top() + 2, 16, r.height()), simge_, 13,
                QColor(secili_ ? palet::kFavori : gri500));
        sag = r.center().x() + 8;
    }
    if (sayi_ > 0) {
        const QString metin = sayi_ > 99 ? QStringLiteral("99+") : QString::number(sayi_);
        const QFont f = listeYazisi(9, QFont::Bold);
        const int w = std::max(15, QFontMetrics(f).horizontalAdvance(metin) + 7);
        // Overlaps the label's end by 4 pixels but stays inside the widget, beyond which nothing
        // is painted. In a 60 wide tab with a 15 wide pill the limit is 60 - 15 - 1 = 44, so a
        // label ending at 50 gets its pill at 44, not 46. The white outline parts the pill from
        // the letters it covers.
        const QRect pill(std::min(sag - 4, width() - w - 1), 1, w, 15);
        p.setPen(QPen(QColor(beyaz), 1.5));
        p.setBrush(QColor(palet::kRozet));
        p.drawRoundedRect(pill, 7.5, 7.5);
        p.setFont(f);
        p.setPen(QColor(beyaz));
        p.drawText(pill, Qt::AlignCenter, metin);
    }
}

void SekmeDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    // The call is last, since choosing a tab can lead to ayarla(), which clears this very button
    // from its row.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
        dokun_();
}

// Wraps a full-width button in a padded container, so it can be handed to satirListesi() like any
// other row. The parent may be null, as satirListesi() sets one.
QWidget *eylemSatiri(Ikon simge, const QString &etiket, std::function<void()> eylem, QWidget *ust) {
    auto *kap = new QWidget(ust);
    auto *d = dpxYatayDuzen(kap, -1, {10, 8, 10, 4});
    auto *b = new DpxDugme({.etiket = etiket, .simge = simge, .eylem = std::move(eylem)}, kap);
    b->setObjectName(QStringLiteral("eylemSatiri"));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->addWidget(b);
    return kap;
}

// Builds the frame that lasts as long as the pane. Later calls to ayarla() change the tabs and the
// content but leave the search box alone, so its text and focus outlive a reload. The content area
// stays empty until the first ayarla().
Liste::Liste(ListeEylemleri eylemler, QWidget *ust) : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("teamsListe"));
    auto *d = dpxDikeyDuzen(this, 0);
    auto *aramaYeri = new QWidget(this);
    auto *ad = dpxYatayDuzen(aramaYeri, -1, {10, 8, 10, 6});
    DpxGirdi::Ayar ga;
    ga.ipucu = QStringLiteral("Kişi, grup veya proje ara…");
    ga.onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor(gri400));
    // The action is looked up when the text changes, not when the box is made, and an unset one is
    // passed over.
    ga.degisti = [this](const QString &m) {
        if (eylemler_.aramaDegisti)
            eylemler_.aramaDegisti(m);
    };
    arama_ = new DpxGirdi(std::move(ga), aramaYeri);
    arama_->setObjectName(QStringLiteral("aramaKutusu"));
    ad->addWidget(arama_);
    d->addWidget(aramaYeri);
    sekmeSatiri_ = new QWidget(this);
    dpxYatayDuzen(sekmeSatiri_, 0, {6, 0, 6, 2});
    d->addWidget(sekmeSatiri_);
    auto *cizgi = new QWidget(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    d->addWidget(cizgi);
    auto *yer = new QWidget(this);
    icerikYeri_ = dpxDikeyDuzen(yer);
    d->addWidget(yer, 1);
}

// Takes a complete new state, not a change to the last one. It is stored first because the tabs
// and icerigiKur() read it from girdi_. The tabs are remade on every call, also while search mode
// hides them, so they are current when the search ends.
void Liste::ayarla(ListeGirdisi girdi) {
    girdi_ = std::move(girdi);
    // Tabs.
    QLayout *sd = sekmeSatiri_->layout();
    dpxDuzeniSonraBosalt(sd);
    // The buttons it points to have just been cleared from the row, so the pointers must be
    // dropped with them.
    sekmeler_.clear();
    sekmeSatiri_->setVisible(!girdi_.aramaModu);
    const std::array<std::pair<Sekme, const char *>, 5> tablo{{{Sekme::favoriler, "Favoriler"},
                                                               {Sekme::kisiler, "Kişiler"},
                                                               {Sekme::gruplar, "Gruplar"},
                                                               {Sekme::projeler, "Projeler"},
                                                               {Sekme::toplantilar, "Toplantılar"}}};
    for (const auto &[sekme, ad] : tablo) {
        // Counts are zero until the workspace has been read, and a tab with a zero count shows no
        // pill.
        const qint64 sayi = girdi_.bootstrap ? sekmeSayisi(*girdi_.bootstrap, sekme) : 0;
        const Sekme s = sekme;
        auto *b = new SekmeDugmesi(
            QString::fromUtf8(ad), sayi, girdi_.sekme == sekme,
            [this, s] {
                if (eylemler_.sekmeSecildi)
                    eylemler_.sekmeSecildi(s);
            },
            sekme == Sekme::favoriler ? Ikon{0xf005} : Ikon{}, sekmeSatiri_);
        b->setObjectName(QStringLiteral("sekme%1").arg(int(sekme)));
        // The cast relies on the constructor having given sekmeSatiri_ a horizontal layout. The
        // star takes its own width and the label tabs divide the rest equally.
        static_cast<QHBoxLayout *>(sd)->addWidget(b, sekme == Sekme::favoriler ? 0 : 1);
        sekmeler_.append(b);
    }
    icerigiKur();
}

// Takes ownership of parentless widgets and stacks them in the order given. The stretch at the end
// keeps a few rows at the top instead of spreading them over the height.
QWidget *Liste::satirListesi(const QList<QWidget *> &satirlar) {
    auto *kaydirma = dpxDikeyKaydirma();
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("satirlar"));
    auto *d = dpxDikeyDuzen(ic, 0, {0, 4, 0, 8});
    for (QWidget *w : satirlar) {
        w->setParent(ic);
        d->addWidget(w);
    }
    d->addStretch(1);
    // The widget is handed over once its layout exists, which QScrollArea requires for it to be
    // sized and shown properly.
    kaydirma->setWidget(ic);
    return kaydirma;
}

// The scroll bar of a tab's content, whichever kind it is.
static QScrollBar *kaydirmaCubugu(QWidget *icerik) {
    // QListView and the scroll area of satirListesi() share this base class. Plain content such as
    // the spinner has no bar, so callers must expect null.
    auto *alan = qobject_cast<QAbstractScrollArea *>(icerik);
    return alan ? alan->verticalScrollBar() : nullptr;
}

namespace {

// The rows of the people (kisiler) or group tab; a tap goes to the list's actions.
QList<CizilenSatir> tembelSatirlar(const ListeGirdisi &girdi, const ListeEylemleri &eylemler, bool kisiler) {
    // The bootstrap is read without a check: the caller makes sure it is there.
    const TeamsBootstrap &b = *girdi.bootstrap;
    // Points at the member of the Liste, not a copy, so a tap finds the action as it stands then.
    // The rows live in a model below that Liste and go with it.
    const ListeEylemleri *e = &eylemler;
    QList<CizilenSatir> satirlar;
    if (kisiler) {
        // The sorted list is temporary, so each tap holds its own copy of the contact. People are
        // not marked as chosen, hence the fixed false.
        for (const TeamsContact &k : siraliKisiler(b.contacts))
            satirlar.append(
                {k.fullName(), k.id, false, kisiBasligi(k), k.email, k.unreadCount, false, [e, k] {
                     if (e->kisi)
                         e->kisi(k);
                 }});
        return satirlar;
    }
    // Groups keep the order in which they were read, unlike people. Conversation 12 counts as
    // chosen when the key is "s12", the form favoriler() also uses for groups.
    for (const TeamsConversation &g : b.groups) {
        const QString alt = g.updatedAt
                                ? QStringLiteral("Son etkinlik ") + kisaTarih(g.updatedAt, girdi.simdi)
                                : QStringLiteral("Grup");
        satirlar.append({g.displayTitle(), g.id, true, g.displayTitle(), alt, g.unreadCount,
                         girdi.seciliAnahtar == QStringLiteral("s%1").arg(g.id), [e, g] {
                             if (e->grup)
                                 e->grup(g);
                         }});
    }
    return satirlar;
}

} // namespace

// Either refreshes the people or group list in place and returns, or replaces the content as a
// whole. The text in tur tells whether this is the same view as last time: same tab, same search
// mode, and the workspace present or absent as before. The chosen item is left out on purpose, so
// opening one keeps the scroll position.
void Liste::icerigiKur() {
    // A reload of the same tab keeps the place the member scrolled to.
    const QString tur = QStringLiteral("%1|%2|%3")
                            .arg(int(girdi_.sekme))
                            .arg(girdi_.aramaModu)
                            .arg(girdi_.bootstrap.has_value());
    // The people and group tabs keep their list and its model across reads (an item opened, the
    // workspace read again): the rows are taken in place, and nothing is laid out or painted anew
    // unless a row is drawn otherwise.
    const bool tembelSekme = girdi_.sekme == Sekme::kisiler || girdi_.sekme == Sekme::gruplar;
    if (tur == icerikTuru_ && tembel_ && girdi_.bootstrap && !girdi_.aramaModu && tembelSekme) {
        const bool kisiler = girdi_.sekme == Sekme::kisiler;
        // A list that has become empty falls through to the rebuild, which puts the empty message
        // in its place.
        if (!(kisiler ? girdi_.bootstrap->contacts.isEmpty() : girdi_.bootstrap->groups.isEmpty())) {
            QScrollBar *c = tembel_->verticalScrollBar();
            // Read before the update, because a changed row count resets the model and can move
            // the bar.
            const int yer = c->value();
            static_cast<TembelModel *>(tembel_->model())
                ->guncelle(tembelSatirlar(girdi_, eylemler_, kisiler));
            // Rows come or go (a new colleague): the place the member scrolled to stays, once
            // the new rows are laid out.
            if (c->value() != yer) {
                // A scroll bar limits a value to its current range, which may not cover the new
                // rows yet. At 540, ten rows down, with the range still 0, this call would end at
                // 0 and the queued one brings back 540.
                c->setValue(yer);
                QPointer<QListView> l(tembel_);
                QTimer::singleShot(0, l, [l, yer] {
                    if (l)
                        l->verticalScrollBar()->setValue(yer);
                });
            }
            return;
        }
    }
    int yer = 0;
    // Must happen before the layout is emptied and icerik_ is replaced. Another tab or mode leaves
    // yer at 0 and so starts at the top.
    if (tur == icerikTuru_ && icerik_)
        if (QScrollBar *c = kaydirmaCubugu(icerik_))
            yer = c->value();
    icerikTuru_ = tur;
    dpxDuzeniSonraBosalt(icerikYeri_);
    // Cleared before the new content is made: left set, it would send the next update and
    // basliklar() to a list that is being removed.
    tembel_ = nullptr;
    QWidget *yeni = nullptr;
    // The error counts only while there is no workspace, so a failed later read leaves the data in
    // hand on screen. Without a workspace search mode too shows the error or the spinner, since
    // this test comes first.
    if (!girdi_.bootstrap) {
        if (girdi_.bootstrapHatasi) {
            yeni = new TeamsHataGorunumu(hataMetni(girdi_.bootstrapHatasi), [this] {
                if (eylemler_.tekrarDene)
                    eylemler_.tekrarDene();
            });
            yeni->setObjectName(QStringLiteral("hata"));
        } else {
            yeni = new QWidget;
            auto *d = new QVBoxLayout(yeni);
            d->addWidget(DpxDonenSimge::halka(yeni), 0, Qt::AlignCenter);
            yeni->setObjectName(QStringLiteral("yukleniyor"));
        }
    } else if (girdi_.aramaModu) {
        yeni = aramaSonuclari();
    } else {
        const TeamsBootstrap &b = *girdi_.bootstrap;
        switch (girdi_.sekme) {
        case Sekme::favoriler:
            yeni = favoriler(b);
            break;
        case Sekme::kisiler:
        case Sekme::gruplar: {
            const bool kisiler = girdi_.sekme == Sekme::kisiler;
            if (kisiler ? b.contacts.isEmpty() : b.groups.isEmpty()) {
                yeni = kisiler
                           ? bosDurum(Ikon{0xf0c0}, QStringLiteral("Firmanızda henüz başka kullanıcı yok."),
                                      nullptr)
                           : bosDurum(Ikon{0xf0c0},
                                      QStringLiteral("Henüz grup yok. Üstteki düğmeyle oluşturabilirsiniz."),
                                      nullptr);
                break;
            }
            QList<CizilenSatir> satirlar = tembelSatirlar(girdi_, eylemler_, kisiler);
            auto *l = new QListView;
            l->setObjectName(kisiler ? QStringLiteral("kisiListesi") : QStringLiteral("grupListesi"));
            l->setFrameShape(QFrame::NoFrame);
            // Lets the view measure one row and use it for the rest, which keeps a long list cheap
            // to lay out.
            l->setUniformItemSizes(true);
            l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The chosen row comes from secili in the record, so the view must not keep a
            // selection of its own beside it.
            l->setSelectionMode(QAbstractItemView::NoSelection);
            // Together with the hover attributes, this makes the view report State_MouseOver,
            // which TembelCizici needs for its grey background.
            l->setMouseTracking(true);
            l->setAttribute(Qt::WA_Hover);
            l->viewport()->setAttribute(Qt::WA_Hover);
            l->setCursor(Qt::PointingHandCursor);
            // The model and the delegate are children of the view and are deleted with it.
            auto *model = new TembelModel(std::move(satirlar), l);
            l->setModel(model);
            l->setItemDelegate(new TembelCizici(l));
            connect(l, &QListView::clicked, l, [model](const QModelIndex &i) {
                // The tap may rebuild the list: run it after the click is over.
                const std::function<void()> dokun = model->satir(i.row()).dokun;
                // With the model as context, Qt drops the queued call if the list is deleted
                // first. The copied function stays usable even if guncelle() swaps the row before
                // it runs.
                QMetaObject::invokeMethod(
                    model,
                    [dokun] {
                        if (dokun)
                            dokun();
                    },
                    Qt::QueuedConnection);
            });
            tembel_ = l;
            yeni = l;
            break;
        }
        case Sekme::projeler:
            yeni = projeler(b);
            break;
        case Sekme::toplantilar:
            yeni = toplantilar(b);
            break;
        }
    }
    icerik_ = yeni;
    icerikYeri_->addWidget(yeni);
    // Above zero only when the same view was rebuilt. The position is set at once and again after
    // layout, when the bar can accept it in full.
    if (yer > 0) {
        QPointer<QWidget> w(yeni);
        if (QScrollBar *c = kaydirmaCubugu(yeni))
            c->setValue(yer);
        // Its range is known once it is laid out.
        QTimer::singleShot(0, yeni, [w, yer] {
            if (QScrollBar *c = w ? kaydirmaCubugu(w) : nullptr)
                c->setValue(yer);
        });
    }
}

// The full-size empty message needs both lists to be empty. With recent items alone, the
// favourites section stays and holds a short hint.
QWidget *Liste::favoriler(const TeamsBootstrap &b) {
    if (b.favorites.isEmpty() && b.recent.isEmpty())
        return bosDurum(
            Ikon{0xf005},
            QStringLiteral("Favori yok. Sohbet, proje ya da toplantı başlığındaki ☆ ile ekleyebilirsiniz."),
            nullptr);
    QList<QWidget *> satirlar;
    // Turns a favourite or recent item into a row: the target type decides the icon, the fallback
    // second line and the key that marks it as chosen.
    const auto satir = [this](const TeamsFavorite &f) -> QWidget * {
        QWidget *onde = nullptr;
        QString tur;
        std::optional<QString> anahtar;
        // A group is known by its conversation, so that id wins where it is given: conversation 7
        // behind target 3 yields "s7", matching the group tab. Without one, the target id is used.
        const qint64 sohbet = f.conversationId.value_or(f.targetId);
        if (f.targetType == QLatin1String("group")) {
            onde = new TeamsAvatar(f.name, sohbet, true, 36);
            tur = QStringLiteral("Grup");
            anahtar = QStringLiteral("s%1").arg(sohbet);
        } else if (f.targetType == QLatin1String("project")) {
            // The colour is derived from id + 3, as in projeler() and aramaSonuclari(). The three
            // must agree, or a project changes colour from view to view.
            onde = new TeamsAvatar(f.name, f.targetId + 3, false, 36);
            tur = QStringLiteral("Proje");
            anahtar = QStringLiteral("p%1").arg(f.targetId);
        } else if (f.targetType == QLatin1String("meeting")) {
            onde = new TeamsToplantiIkonu(36, false);
            tur = QStringLiteral("Toplantı");
            anahtar = QStringLiteral("m%1").arg(f.targetId);
        } else {
            // Contacts and types not listed above get no key, and an unlisted type has no label
            // either, so its second line may be empty.
            onde = new TeamsAvatar(f.name, f.targetId, false, 36);
            if (f.targetType == QLatin1String("contact"))
                tur = QStringLiteral("Kişi");
        }
        // Testing anahtar first keeps an item without a key from being marked as chosen, whatever
        // seciliAnahtar holds. The tap keeps its own copy of f, since the next ayarla() replaces
        // the data f refers to.
        return new Satir({.onde = onde,
                          .baslik = f.name,
                          .alt = f.sub.isEmpty() ? tur : f.sub,
                          .rozet = f.unreadCount,
                          .secili = anahtar && anahtar == girdi_.seciliAnahtar,
                          .dokun = [this, f] {
                              if (eylemler_.favori)
                                  eylemler_.favori(f);
                          }});
    };
    satirlar << new TeamsBolumBasligi(QStringLiteral("FAVORİLER"));
    if (b.favorites.isEmpty()) {
        auto *ipucu = dpxPikselEtiketi(QStringLiteral("Başlıklardaki ☆ ile favori ekleyin."), 12,
                                       QFont::Normal, gri500, nullptr);
        ipucu->setContentsMargins(14, 4, 14, 4);
        satirlar << ipucu;
    }
    for (const TeamsFavorite &f : b.favorites)
        satirlar << satir(f);
    if (!b.recent.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("SON KULLANILANLAR"));
        for (const TeamsFavorite &f : b.recent)
            satirlar << satir(f);
    }
    return satirListesi(satirlar);
}

// The create button is there only if its action is set. With no projects the message is a row of
// fixed height, so the button stays visible above it.
QWidget *Liste::projeler(const TeamsBootstrap &b) {
    QList<QWidget *> satirlar;
    if (eylemler_.projeOlustur)
        satirlar << eylemSatiri(Ikon{0xf65e}, QStringLiteral("Proje oluştur"), eylemler_.projeOlustur,
                                nullptr);
    if (b.projects.isEmpty())
        satirlar << bosDurum(Ikon{0xf542}, QStringLiteral("Henüz proje yok."), nullptr, 160);
    for (const TeamsProject &p : siraliProjeler(b.projects)) {
        // Parts that do not apply are left out before joining, so no stray separator remains. Five
        // members, an ERP project named Depo and the manager role give "5 üye · ERP: Depo ·
        // Yönetici".
        QStringList alt{QStringLiteral("%1 üye").arg(p.memberCount)};
        if (p.erpProjectName && !p.erpProjectName->isEmpty())
            alt << QStringLiteral("ERP: ") + *p.erpProjectName;
        if (p.myRole == QStringLiteral("manager"))
            alt << QStringLiteral("Yönetici");
        const qint64 id = p.id;
        satirlar << new Satir({.onde = new TeamsAvatar(p.name, p.id + 3, false, 36),
                               .baslik = p.name,
                               .alt = alt.join(QStringLiteral(" · ")),
                               .rozet = p.unreadCount,
                               .secili = girdi_.seciliAnahtar == QStringLiteral("p%1").arg(p.id),
                               .dokun = [this, id] {
                                   if (eylemler_.proje)
                                       eylemler_.proje(id);
                               }});
    }
    return satirListesi(satirlar);
}

// Starts with the plan button if its action is set, then upcoming and past meetings under their
// own headings. A heading appears only when its section has rows.
QWidget *Liste::toplantilar(const TeamsBootstrap &b) {
    QList<QWidget *> satirlar;
    if (eylemler_.toplantiPlanla)
        satirlar << eylemSatiri(Ikon{0xf274, IkonStili::Cizgi}, QStringLiteral("Toplantı planla"),
                                eylemler_.toplantiPlanla, nullptr);
    if (b.meetings.isEmpty())
        satirlar << bosDurum(Ikon{0xf03d}, QStringLiteral("Planlanmış toplantı yok."), nullptr, 160);
    const auto satir = [this](const TeamsMeeting &t) -> QWidget * {
        QString alt = teamsMeetingWhen(t.startsAt, t.endsAt);
        if (t.participantCount > 0)
            alt += QStringLiteral(" · %1 kişi").arg(t.participantCount);
        QWidget *son = nullptr;
        // Only a meeting that is not past gets the status chip and the join button; for a past one
        // son stays null and the row is faded.
        if (!t.isPast) {
            son = new QWidget;
            auto *d = dpxYatayDuzen(son, 4);
            d->addWidget(new TeamsDurumCipi(t.myStatus, son));
            // Trimmed before the test, so a link made of blanks counts as none and gives no
            // button.
            const QString baglanti = t.meetingUrl.value_or(QString()).trimmed();
            if (!baglanti.isEmpty()) {
                // Being a button, it handles its own clicks, so joining does not also set off the
                // row's tap and open the meeting.
                auto *katil = new QToolButton(son);
                katil->setObjectName(QStringLiteral("katil"));
                katil->setAutoRaise(true);
                katil->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
                katil->setText(ikon(0xf03d));
                katil->setToolTip(QStringLiteral("Toplantıya katıl"));
                katil->setCursor(Qt::PointingHandCursor);
                // A colleague typed the link: only http(s) without a user part opens.
                QObject::connect(katil, &QToolButton::clicked, katil,
                                 [baglanti] { siteyiAc(toplantiBaglantisi(baglanti)); });
                d->addWidget(katil);
            }
        }
        const qint64 id = t.id;
        return new Satir({.onde = new TeamsToplantiIkonu(36, t.isPast),
                          .baslik = t.title,
                          .alt = alt,
                          .rozet = t.unreadCount,
                          .secili = girdi_.seciliAnahtar == QStringLiteral("m%1").arg(t.id),
                          .soluk = t.isPast,
                          .son = son,
                          .dokun = [this, id] {
                              if (eylemler_.toplanti)
                                  eylemler_.toplanti(id);
                          }});
    };
    const QList<TeamsMeeting> yaklasan = yaklasanToplantilar(b.meetings),
                              gecmis = gecmisToplantilar(b.meetings);
    if (!yaklasan.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("YAKLAŞAN"));
        for (const TeamsMeeting &t : yaklasan)
            satirlar << satir(t);
    }
    if (!gecmis.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("GEÇMİŞ"));
        for (const TeamsMeeting &t : gecmis)
            satirlar << satir(t);
    }
    return satirListesi(satirlar);
}

// The order of the tests decides what is seen: an error comes before a result, and a result
// already there stays visible while a further search runs, as araniyor is read only when there is
// none.
QWidget *Liste::aramaSonuclari() {
    if (girdi_.aramaHatasi) {
        auto *h = new TeamsHataGorunumu(*girdi_.aramaHatasi, [this] {
            if (eylemler_.aramaTekrar)
                eylemler_.aramaTekrar();
        });
        h->setObjectName(QStringLiteral("aramaHatasi"));
        return h;
    }
    if (!girdi_.sonuc) {
        // A running search shows the spinner. With neither a result nor a running search, the text
        // below stands in.
        if (girdi_.araniyor) {
            auto *w = new QWidget;
            w->setObjectName(QStringLiteral("araniyor"));
            auto *d = new QVBoxLayout(w);
            d->addWidget(DpxDonenSimge::halka(w), 0, Qt::AlignCenter);
            return w;
        }
        return bosDurum(Ikon{0xf002}, QStringLiteral("Aranıyor…"), nullptr);
    }
    const TeamsSearchResult &s = *girdi_.sonuc;
    if (s.isEmpty())
        return bosDurum(Ikon{0xf002}, QStringLiteral("Sonuç bulunamadı."), nullptr);
    QList<QWidget *> satirlar;
    if (!s.contacts.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("KİŞİLER"));
        for (const TeamsContact &k : s.contacts) {
            // Trimming removes the joining space when one part is missing: "Ada" with no last name
            // stays "Ada", and two empty parts give an empty text, so the e-mail becomes the
            // title.
            const QString ad = (k.firstName + QLatin1Char(' ') + k.lastName).trimmed();
            // Rows of a search set neither rozet nor secili, so they carry no unread pill and no
            // chosen mark.
            satirlar << new Satir({.onde = new TeamsAvatar(k.fullName(), k.id, false, 36),
                                   .baslik = ad.isEmpty() ? k.email : ad,
                                   .alt = k.email,
                                   .dokun = [this, k] {
                                       if (eylemler_.kisi)
                                           eylemler_.kisi(k);
                                   }});
        }
    }
    if (!s.groups.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("GRUPLAR"));
        for (const TeamsConversation &g : s.groups) {
            const QString baslik = g.displayTitle();
            satirlar << new Satir({.onde = new TeamsAvatar(baslik, g.id, true, 36),
                                   .baslik = baslik,
                                   .alt = QStringLiteral("Grup"),
                                   .dokun = [this, g] {
                                       if (eylemler_.grup)
                                           eylemler_.grup(g);
                                   }});
        }
    }
    if (!s.projects.isEmpty()) {
        satirlar << new TeamsBolumBasligi(QStringLiteral("PROJELER"));
        for (const TeamsProject &p : s.projects) {
            const qint64 id = p.id;
            satirlar << new Satir({.onde = new TeamsAvatar(p.name, p.id + 3, false, 36),
                                   .baslik = p.name,
                                   .alt = QStringLiteral("Proje"),
                                   .dokun = [this, id] {
                                       if (eylemler_.proje)
                                           eylemler_.proje(id);
                                   }});
        }
    }
    return satirListesi(satirlar);
}

// Titles of the rows in the order shown, without section headings. A people or group list has no
// Satir widgets to search, so its model is asked; elsewhere the Satir children are read in the
// order they were added. The result is empty when the content has no rows or nothing has been set
// yet.
QStringList Liste::basliklar() const {
    QStringList l;
    if (tembel_) {
        for (int i = 0; i < tembel_->model()->rowCount(); ++i)
            l << tembel_->model()->index(i, 0).data().toString();
        return l;
    }
    if (icerik_)
        for (const Satir *s : icerik_->findChildren<Satir *>())
            l << s->baslik();
    return l;
}

} // namespace tarvix::teams
