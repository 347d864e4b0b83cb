/*
 * Shows one project as a scrolling page of sections, upcoming meetings and members, runs the
 * actions a member or manager may take on it, and supplies the dialogs that link an ERP project
 * and create a new one. The view holds the last project read in detay_, and ciz() rebuilds the
 * whole page from it after a load or an action, so handlers change state first and redraw after.
 * Changes that return the new project go through islem(), which lets one run at a time by means of
 * mesgul_. The coroutines keep a QPointer to their widget and test it after waiting, since the
 * widget can be closed meanwhile. The create dialog hands its request to a write flow that can be
 * left uncertain, and recognises the result by comparing project ids from before the send with
 * those after it.
 */
#include "app/teams/teams_proje.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_detay_parcalari.h"
#include "app/teams/teams_favori_dugmesi.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_secim_listesi.h"
#include "app/teams/teams_toplanti.h"
#include "app/teams/teams_toplanti_formu.h"

#include <nlohmann/json.hpp>

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace tarvix::teams {

using namespace Tema::Palet;

namespace {

// Row heights of a Kalem with and without a subtitle. paintEvent() centres its text in the height
// chosen from these, so a larger font needs larger values here.
constexpr int kKalemYuksekligi = 46;
constexpr int kKalemTekSatir = 38;

const QString kProjeBelirsiz = QStringLiteral(
    "Projenin oluşturulup oluşturulmadığı belli değil: sunucunun yanıtı alınamadı ve listede henüz "
    "görünmüyor. Proje yine de oluşmuş olabilir. “Tekrar dene” aynı isteği aynı numarayla gönderir, "
    "ikinci bir proje oluşmaz; projeyi başka yerde gördüyseniz “Kaydedildi say”.");

// A square menu button that draws itself (a row of a long member list must stay cheap); the
// entries are made when it is pressed.
class MenuDugmesi : public QAbstractButton {
public:
    explicit MenuDugmesi(QWidget *ust) : QAbstractButton(ust) {
        setObjectName(QStringLiteral("menu"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(30, 30);
        // Has Qt repaint the button when the pointer enters or leaves; paintEvent() reads
        // underMouse() and there are no enter or leave handlers to ask for an update.
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(gri100));
            p.drawRoundedRect(QRectF(rect()), 8, 8);
        }
        p.setPen(QColor::fromRgba(gri600));
        p.setFont(ikonYaziTipi(IkonStili::Dolu, 13));
        p.drawText(rect(), Qt::AlignCenter, ikon(0xf142));
    }
};

// Calls ogeler at each press, so the entries are made from what the callback captured and cost
// nothing until then. The button is also the connection's context object, so the handler goes when
// the button does.
QAbstractButton *projeMenuDugmesi(const QString &ipucu, std::function<QList<TeamsMenuOgesi>()> ogeler,
                                  std::function<void(const QString &)> secildi, QWidget *ust) {
    auto *d = new MenuDugmesi(ust);
    d->setToolTip(ipucu);
    QObject::connect(
        d, &QAbstractButton::clicked, d, [d, ogeler = std::move(ogeler), secildi = std::move(secildi)] {
            // popup() returns at once, so the menu can't live on the stack. It deletes itself on
            // closing, or else each press would leave one behind, and as a child of the button it
            // also goes when ciz() throws the button away.
            auto *menu = new QMenu(d);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // The entries must be in before the menu's sizeHint() is read, as its width decides
            // where it starts. A menu 200 wide under the 30 wide button opens at x = 30 - 200 =
            // -170, which puts both right edges on one line.
            teamsMenuDoldur(menu, ogeler(), d, secildi);
            // Under the button, its right edge on the button's: the panel sits at the window's right.
            menu->popup(d->mapToGlobal(QPoint(d->width() - menu->sizeHint().width(), d->height())));
        });
    return d;
}

// The hash sign of a section on a grey rounded square.
class BolumIsareti : public QWidget {
public:
    explicit BolumIsareti(QWidget *ust = nullptr) : QWidget(ust) { setFixedSize(26, 26); }
    QSize sizeHint() const override { return {26, 26}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(gri100));
        p.drawRoundedRect(QRectF(rect()), 7, 7);
        p.setPen(QColor::fromRgba(gri600));
        p.setFont(dpxYazi(15, QFont::Bold));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("#"));
    }
};

// The grey line that stands in for the rows of an empty section; its left margin sets it in from
// the page's edge, as the page's layout has no side margins.
QLabel *bosSatir(const QString &metin, QWidget *ust) {
    QLabel *l = teamsEtiketi(metin, 13, QFont::Normal, gri500, ust);
    l->setContentsMargins(14, 4, 12, 6);
    return l;
}

// The read-back of an open create: a project of the bootstrap that was not there before, of the
// sent name, read whole.
QCoro::Task<std::optional<TeamsProjectDetail>> projeyiBul(TeamsRepository *depo, QSet<qint64> onceki,
                                                          QString ad) {
    // With previous ids 3 and 5 and a bootstrap of 3, 5 and 9, only 9 can match, so an older
    // project of the same name is passed over. The bootstrap's names are trimmed before comparing,
    // so ad must come in trimmed too. No match gives nullopt, while a failed read leaves as an
    // exception, so the caller can tell "not there" from "could not look".
    const TeamsBootstrap b = co_await depo->bootstrap();
    for (const TeamsProject &p : b.projects)
        if (!onceki.contains(p.id) && p.name.trimmed() == ad) {
            const qint64 id = p.id;
            TeamsProjectDetail d = co_await depo->projectDetail(id);
            co_return d;
        }
    co_return std::nullopt;
}

} // namespace

// A missing role or any text other than "manager" reads as an ordinary member.
QString rolEtiketi(const std::optional<QString> &rol) {
    return rol == QStringLiteral("manager") ? QStringLiteral("Yönetici") : QStringLiteral("Üye");
}

// Keeps the meetings that toplantiGecti() does not count as past at simdi. Starts are compared as
// text, so the order is by time as long as they share one format. A missing start counts as the
// empty string and comes first, and equal starts keep the order they came in.
QList<TeamsMeetingShort> yaklasanlar(const QList<TeamsMeetingShort> &toplantilar, const QDateTime &simdi) {
    QList<TeamsMeetingShort> l;
    for (const TeamsMeetingShort &m : toplantilar)
        if (!toplantiGecti(m.startsAt, m.endsAt, simdi))
            l.append(m);
    std::stable_sort(l.begin(), l.end(), [](const TeamsMeetingShort &a, const TeamsMeetingShort &b) {
        return a.startsAt.value_or(QString()) < b.startsAt.value_or(QString());
    });
    return l;
}

// Managers first, then by lower-cased name: Can (member), zeynep (manager), Ali (member) becomes
// zeynep, Ali, Can. When the roles differ the name is not looked at, and equal names keep the
// order they came in.
QList<TeamsMember> uyeSirasi(const QList<TeamsMember> &uyeler) {
    QList<TeamsMember> l = uyeler;
    std::stable_sort(l.begin(), l.end(), [](const TeamsMember &a, const TeamsMember &b) {
        const bool ya = a.role == QStringLiteral("manager"), yb = b.role == QStringLiteral("manager");
        if (ya != yb)
            return ya;
        return a.name.toLower() < b.name.toLower();
    });
    return l;
}

// Takes over onde and son by making them its children; both may be null. What the row can do
// follows from dokun: without it there is no hand cursor, no hover background and no reaction to a
// click.
Kalem::Kalem(Ayar ayar, QWidget *ust)
    : QWidget(ust), onde_(ayar.onde), baslik_(std::move(ayar.baslik)), alt_(std::move(ayar.alt)),
      okunmamis_(ayar.okunmamis), son_(ayar.son), dokun_(std::move(ayar.dokun)) {
    setObjectName(QStringLiteral("kalem"));
    setAttribute(Qt::WA_Hover, bool(dokun_));
    if (dokun_)
        setCursor(Qt::PointingHandCursor);
    setAccessibleName(baslik_);
    setToolTip(baslik_);
    if (onde_)
        onde_->setParent(this);
    // The badge widget exists only for a positive count. yerlestir() and paintEvent() test the
    // pointer, so a row with nothing unread gives that room to its text.
    if (okunmamis_ > 0)
        rozet_ = new TeamsRozet(okunmamis_, this);
    if (son_)
        son_->setParent(this);
    // paintEvent() makes the same test on alt_ to choose between one and two lines, so the two
    // must stay in step. The size hints return this height, therefore it has to be fixed before a
    // layout asks.
    setFixedHeight(alt_.isEmpty() ? kKalemTekSatir : kKalemYuksekligi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Kalem::sizeHint() const {
    return {240, height()};
}

// Narrower than the preferred 240, so a row in a slim panel can shrink; the texts are then cut
// with an ellipsis.
QSize Kalem::minimumSizeHint() const {
    return {120, height()};
}

void Kalem::resizeEvent(QResizeEvent *) {
    yerlestir();
}

// Places the children by hand, as the row has no layout, working from the right edge inwards. In a
// row 300 wide with a 30 wide son and a 20 wide badge, sag starts at 290, son sits at 260, and the
// badge at 260 - 6 - 20 = 234.
void Kalem::yerlestir() {
    const int h = height();
    if (onde_) {
        const QSize s = onde_->sizeHint();
        // The picture has a column 30 wide that starts at 12, and a smaller one is centred in it:
        // the 26 wide section sign lands at 12 + 2 = 14. This keeps pictures of different sizes on
        // one axis down the page.
        onde_->setGeometry(12 + (30 - s.width()) / 2, (h - s.height()) / 2, s.width(), s.height());
    }
    int sag = width() - 10;
    if (son_) {
        // minimumSize() counts as well, so a widget given a fixed size larger than its hint is not
        // squeezed.
        const QSize s = son_->sizeHint().expandedTo(son_->minimumSize());
        sag -= s.width();
        son_->setGeometry(sag, (h - s.height()) / 2, s.width(), s.height());
        sag -= 6;
    }
    if (rozet_) {
        const QSize s = rozet_->sizeHint();
        sag -= s.width();
        rozet_->setGeometry(sag, (h - s.height()) / 2, s.width(), s.height());
    }
}

void Kalem::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (dokun_ && uzerinde_)
        p.fillRect(rect(), QColor::fromRgba(gri50));
    // Finds the right limit of the text from where yerlestir() put the children. The badge lies to
    // the left of son, so it is tested last and its edge wins: with the badge at 234 the text ends
    // at 228.
    int sag = width() - 10;
    if (son_)
        sag = son_->geometry().left() - 6;
    if (rozet_)
        sag = rozet_->geometry().left() - 6;
    // The picture column of yerlestir() plus a gap of 10, so the text starts at 52 even in a row
    // without a picture and titles stay aligned. A change to that column must be made here too.
    const int sol = 12 + 30 + 10;
    // On a very narrow row the limit can fall left of the text's start; the width is then 0 and
    // not negative.
    const int genislik = std::max(0, sag - sol);
    const QFont bf = dpxYazi(13, okunmamis_ > 0 ? QFont::Bold : QFont::DemiBold);
    const QFontMetrics bm(bf);
    p.setFont(bf);
    p.setPen(QColor::fromRgba(gri900));
    if (alt_.isEmpty()) {
        p.drawText(QRect(sol, 0, genislik, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   bm.elidedText(baslik_, Qt::ElideRight, genislik));
        return;
    }
    const QFont af = dpxYazi(11.5);
    const QFontMetrics am(af);
    // Centres both lines as one block with 1 pixel between them. With a height of 46 and lines of
    // 16 and 14, ust is (46 - 16 - 14 - 1) / 2 = 7, so the title starts at 7 and the subtitle at 7
    // + 16 + 1 = 24.
    const int ust = (height() - bm.height() - am.height() - 1) / 2;
    p.drawText(QRect(sol, ust, genislik, bm.height()), Qt::AlignVCenter | Qt::AlignLeft,
               bm.elidedText(baslik_, Qt::ElideRight, genislik));
    p.setFont(af);
    p.setPen(QColor::fromRgba(gri500));
    p.drawText(QRect(sol, ust + bm.height() + 1, genislik, am.height()), Qt::AlignVCenter | Qt::AlignLeft,
               am.elidedText(alt_, Qt::ElideRight, genislik));
}

// Only a row with a tap draws a hover background, so the others skip the repaint.
void Kalem::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    if (dokun_)
        update();
    QWidget::enterEvent(olay);
}

void Kalem::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    if (dokun_)
        update();
    QWidget::leaveEvent(olay);
}

// Acts on release inside the row, so a press that is dragged off the row and let go there does
// nothing. The base handler still runs on this object after dokun_(), which means that the
// callback must not delete the row at once; ciz() uses deleteLater() on old rows for such cases.
void Kalem::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
        dokun_();
    QWidget::mouseReleaseEvent(olay);
}

// benim is the user's own id; it marks their row in the member list and keeps the member actions
// off it. The layout has to exist before ciz(), which puts the content in it. ciz() runs before
// yukle() so that the view has something to show while the first read is under way.
TeamsProjeGorunumu::TeamsProjeGorunumu(Kapsayici &kapsayici, qint64 projeId, qint64 benim, Eylemler eylemler,
                                       TeamsSaat saat, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), id_(projeId), benim_(benim), eylemler_(std::move(eylemler)),
      saat_(std::move(saat)) {
    setObjectName(QStringLiteral("TeamsProjeGorunumu"));
    dikey_ = dpxDikeyDuzen(this, 0);
    ciz();
    yukle();
}

TeamsProjeGorunumu::~TeamsProjeGorunumu() = default;

// Reads the project and redraws; also the retry behind the error display. A failed read leaves
// detay_ as it was, and ciz() shows hata_ only while there is no detay_.
QCoro::Task<> TeamsProjeGorunumu::yukle() {
    QPointer<TeamsProjeGorunumu> ben(this);
    const bool hataVardi = hata_.has_value();
    hata_.reset();
    // Takes the old error off the screen before a retry. On the first load there is none, and the
    // constructor has just drawn the same state.
    if (hataVardi)
        ciz();
    QCoro::Task<TeamsProjectDetail> is = teamsRepositoryProvider(kapsayici_).projectDetail(id_);
    QCoro::Task<TeamsYanit<TeamsProjectDetail>> okuma = teamsIste(std::move(is));
    TeamsYanit<TeamsProjectDetail> y = co_await okuma;
    if (!ben)
        co_return;
    if (y.deger)
        detay_ = std::move(y.deger);
    else
        hata_ = y.hata;
    ciz();
}

// Lists the values that the header menu in ciz() offers, without its empty pair. The two lists are
// written out separately, so a new action needs both of them and a branch in menu().
QStringList TeamsProjeGorunumu::menuDegerleri() const {
    if (detay_ && detay_->isManager)
        return {QStringLiteral("ad"), QStringLiteral("erp"), QStringLiteral("uye"), QStringLiteral("arsiv"),
                QStringLiteral("ayril")};
    return {QStringLiteral("ayril")};
}

// An empty list means that the member gets no menu: the user is not a manager, or the row is their
// own. The first value is the role to change to, so a manager is offered "uye" and anyone else
// "yonetici". ciz() asks only whether the list is empty and writes the entries itself.
QStringList TeamsProjeGorunumu::uyeMenusuDegerleri(const TeamsMember &uye) const {
    if (!detay_ || !detay_->isManager || uye.userId == benim_)
        return {};
    return {uye.role == QStringLiteral("manager") ? QStringLiteral("uye") : QStringLiteral("yonetici"),
            QStringLiteral("cikar")};
}

// Searches the current content only; replaced content that still waits for deletion hangs under
// another widget and is not counted.
QList<Kalem *> TeamsProjeGorunumu::kalemler() const {
    return icerik_ ? icerik_->findChildren<Kalem *>() : QList<Kalem *>();
}

// Builds a complete new content widget from detay_, hata_ and mesgul_, then swaps it for the old
// one. The handlers made here outlast the call, so they hold copies and the guarded pointer ben,
// not references into detay_, which a later answer replaces.
void TeamsProjeGorunumu::ciz() {
    QPointer<TeamsProjeGorunumu> ben(this);
    auto *yeni = new QWidget(this);
    yeni->setObjectName(QStringLiteral("projeIcerigi"));
    auto *d = dpxDikeyDuzen(yeni, 0);
    TeamsGorunumBasligi::Ayar a;
    a.geri = eylemler_.geri;
    if (!detay_) {
        // The same id_ + 3 goes to the avatar in both states and to the section chats as avatarId;
        // change them together.
        a.onde = new TeamsAvatar(QStringLiteral("P"), id_ + 3, false, 34);
        a.baslik = QStringLiteral("Proje");
        d->addWidget(new TeamsGorunumBasligi(std::move(a), yeni));
        d->addWidget(teamsDurumYeri(
                         hata_,
                         [ben] {
                             if (ben)
                                 ben->yukle();
                         },
                         yeni),
                     1);
    } else {
        const TeamsProjectDetail &p = *detay_;
        a.onde = new TeamsAvatar(p.name, id_ + 3, false, 34);
        a.baslik = p.name;
        // Joins only the parts that apply: five members, a linked ERP project named Depo and a
        // manager looking on give "5 üye · ERP: Depo · Yöneticisiniz".
        QStringList alt{QStringLiteral("%1 üye").arg(p.members.size())};
        if (p.erpProjectName && !p.erpProjectName->isEmpty())
            alt << QStringLiteral("ERP: ") + *p.erpProjectName;
        if (p.isManager)
            alt << QStringLiteral("Yöneticisiniz");
        a.altBaslik = alt.join(QStringLiteral(" · "));
        a.eylemler << new TeamsFavoriDugmesi(kapsayici_, QStringLiteral("project"), id_);
        // Copied so that the menu callback, which runs at a later press, does not reach through p
        // into detay_.
        const bool yonetici = p.isManager;
        a.eylemler << projeMenuDugmesi(
            QStringLiteral("Proje işlemleri"),
            [yonetici] {
                QList<TeamsMenuOgesi> l;
                if (yonetici)
                    l = {{QStringLiteral("Yeniden adlandır"), QStringLiteral("ad")},
                         {QStringLiteral("ERP projesini değiştir"), QStringLiteral("erp")},
                         {QStringLiteral("Üye ekle"), QStringLiteral("uye")},
                         {QStringLiteral("Projeyi arşivle"), QStringLiteral("arsiv"), true},
                         {QString(), QString()}};
                l.append({QStringLiteral("Projeden ayrıl"), QStringLiteral("ayril"), true});
                return l;
            },
            [ben](const QString &deger) {
                if (ben)
                    ben->menu(deger);
            },
            nullptr);
        d->addWidget(new TeamsGorunumBasligi(std::move(a), yeni));
        // Needed only in this branch: islem() and uyeIslem() set mesgul_ only once a project is
        // loaded.
        if (mesgul_) {
            auto *ilerleme = dpxMesgulCizgisi(2, yeni);
            ilerleme->setObjectName(QStringLiteral("ilerleme"));
            d->addWidget(ilerleme);
        }
        auto *kaydirma = dpxDikeyKaydirma(yeni);
        auto *ic = new QWidget;
        auto *l = dpxDikeyDuzen(ic, 0, {0, 0, 0, 12});

        l->addWidget(new TeamsBolumBasligi(QStringLiteral("BÖLÜMLER"), nullptr, ic));
        if (p.sections.isEmpty())
            l->addWidget(bosSatir(QStringLiteral("Bölüm yok."), ic));
        for (const TeamsSection &b : p.sections) {
            // Stays empty for a section without a conversation, and Kalem then shows a plain row
            // that can't be tapped.
            std::function<void()> dokun;
            if (b.conversationId) {
                const TeamsHedef hedef{.conversationId = *b.conversationId,
                                       .title = p.name + QStringLiteral(" · ") + b.label,
                                       .isGroup = true,
                                       .avatarId = id_ + 3,
                                       .subtitle = QStringLiteral("Proje bölümü"),
                                       .favoriteType = std::nullopt,
                                       .favoriteId = std::nullopt};
                dokun = [ben, hedef] {
                    if (ben && ben->eylemler_.sohbetAc)
                        ben->eylemler_.sohbetAc(hedef);
                };
            }
            l->addWidget(new Kalem(
                {.onde = new BolumIsareti,
                 .baslik = b.label,
                 .alt = b.conversationId ? QStringLiteral("Bölüm sohbeti") : QStringLiteral("Sohbet yok"),
                 .okunmamis = b.unreadCount,
                 .dokun = std::move(dokun)},
                ic));
        }

        auto *planla = new DpxDugme({.etiket = QStringLiteral("Planla"),
                                     .simge = Ikon{0x2b},
                                     .eylem =
                                         [ben] {
                                             if (ben)
                                                 ben->toplantiPlanla();
                                         },
                                     .ic = {8, 4, 8, 4}});
        planla->setObjectName(QStringLiteral("planla"));
        l->addWidget(new TeamsBolumBasligi(QStringLiteral("YAKLAŞAN TOPLANTILAR"), planla, ic));
        // An injected clock is used when there is one, otherwise the system's. The time is read
        // once for each redraw, so a meeting that ends while the page stands still stays listed
        // until the next ciz().
        const QDateTime simdi = saat_.simdi ? saat_.simdi() : QDateTime::currentDateTime();
        const QList<TeamsMeetingShort> gelecek = yaklasanlar(p.meetings, simdi);
        if (gelecek.isEmpty())
            l->addWidget(bosSatir(QStringLiteral("Yaklaşan toplantı yok."), ic));
        for (const TeamsMeetingShort &m : gelecek) {
            const qint64 mid = m.id;
            l->addWidget(new Kalem({.onde = new TeamsToplantiIkonu(28, false),
                                    .baslik = m.title,
                                    .alt = teamsMeetingWhen(m.startsAt, m.endsAt),
                                    .dokun =
                                        [ben, mid] {
                                            if (ben && ben->eylemler_.toplantiAc)
                                                ben->eylemler_.toplantiAc(mid);
                                        }},
                                   ic));
        }

        // Stays null for ordinary members, so their heading has no button. The button takes the
        // same path as the header menu's "uye" entry.
        QWidget *ekle = nullptr;
        if (p.isManager)
            ekle = teamsEkleDugmesi(QStringLiteral("uyeEkle"), mesgul_, [ben] {
                if (ben)
                    ben->menu(QStringLiteral("uye"));
            });
        l->addWidget(new TeamsBolumBasligi(QStringLiteral("ÜYELER (%1)").arg(p.members.size()), ekle, ic));
        for (const TeamsMember &u : uyeSirasi(p.members)) {
            QWidget *son = nullptr;
            if (!uyeMenusuDegerleri(u).isEmpty()) {
                // A manager can only be made a member and a member only a manager, so one of the
                // two role entries is offered. The handler below copies u, because the sorted list
                // lives no longer than this loop.
                const bool uyeyeAl = u.role == QStringLiteral("manager");
                son = projeMenuDugmesi(
                    QStringLiteral("Üye işlemleri"),
                    [uyeyeAl] {
                        return QList<TeamsMenuOgesi>{
                            uyeyeAl
                                ? TeamsMenuOgesi{QStringLiteral("Üyeliğe al"), QStringLiteral("uye")}
                                : TeamsMenuOgesi{QStringLiteral("Yönetici yap"), QStringLiteral("yonetici")},
                            {QStringLiteral("Projeden çıkar"), QStringLiteral("cikar"), true}};
                    },
                    [ben, u](const QString &deger) {
                        if (ben)
                            ben->uyeIslem(u, deger);
                    },
                    nullptr);
            }
            l->addWidget(
                new Kalem({.onde = new TeamsAvatar(u.name, u.userId, false, 30, u.status),
                           .baslik = u.name + (u.userId == benim_ ? QStringLiteral(" (siz)") : QString()),
                           .alt = rolEtiketi(u.role) + QStringLiteral(" · ") + u.statusLabel,
                           .son = son,
                           .dokun = {}},
                          ic));
        }
        l->addStretch(1);
        // The scroll area takes ownership of ic, which was made without a parent. Its layout is
        // already set by then, as QScrollArea requires.
        kaydirma->setWidget(ic);
        d->addWidget(kaydirma, 1);
    }
    if (icerik_) {
        // replaceWidget() hands back the old layout item, which the caller has to delete. The old
        // widget itself is only hidden and deleted later: the click that led here may come from
        // one of its own buttons, whose handler is still running.
        delete dikey_->replaceWidget(icerik_, yeni);
        icerik_->hide();
        icerik_->deleteLater();
    } else {
        dikey_->addWidget(yeni);
    }
    icerik_ = yeni;
}

// The common path of the changes that answer with the whole project. A call that comes while
// another change runs is dropped without a message. On success the answer replaces detay_, the
// shared bootstrap is refreshed and tamam, if not empty, is shown; on failure the project stays as
// it was and the error is shown.
QCoro::Task<> TeamsProjeGorunumu::islem(std::function<QCoro::Task<TeamsProjectDetail>()> is, QString tamam) {
    if (mesgul_ || !detay_)
        co_return;
    QPointer<TeamsProjeGorunumu> ben(this);
    // Set before the first wait, so a second action started meanwhile is stopped by the test
    // above. ciz() then shows the progress line, and the later ciz() takes it away.
    mesgul_ = true;
    ciz();
    QCoro::Task<TeamsYanit<TeamsProjectDetail>> yanit = teamsIste(is());
    TeamsYanit<TeamsProjectDetail> y = co_await yanit;
    if (!ben)
        co_return;
    mesgul_ = false;
    if (y.deger) {
        detay_ = std::move(y.deger);
        teamsBootstrapProvider(kapsayici_).yenile();
        if (!tamam.isEmpty())
            bildir(this, tamam);
    } else {
        bildir(this, y.hata);
    }
    ciz();
}

// deger is taken by value because the coroutine outlives the call that passed it in.
QCoro::Task<> TeamsProjeGorunumu::menu(QString deger) {
    if (!detay_)
        co_return;
    QPointer<TeamsProjeGorunumu> ben(this);
    // A copy, since detay_ can be replaced while a dialog is open; name and members are compared
    // with what the user saw when opening it.
    const TeamsProjectDetail p = *detay_;
    QWidget *baglam = this;
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = id_;
    // Leaving is open to every member, so it is handled before the manager test; the other actions
    // need that test.
    if (deger == QLatin1String("ayril")) {
        co_await ayrilVeyaArsivle(false);
        co_return;
    }
    if (!p.isManager)
        co_return;
    if (deger == QLatin1String("ad")) {
        const QString ilk = p.name;
        const std::optional<QString> ad = co_await metinSor(baglam, ilk);
        // An unchanged name sends no request.
        if (!ben || !ad || *ad == p.name)
            co_return;
        const QString yeni = *ad;
        // Passes only the name and leaves the ERP argument empty; erpDegistir() does the reverse.
        // The callback holds the values it needs and not the view.
        std::function<QCoro::Task<TeamsProjectDetail>()> is = [depo, id, yeni] {
            return depo->updateProject(id, yeni, std::nullopt);
        };
        const QString tamam = QString();
        co_await islem(std::move(is), tamam);
    } else if (deger == QLatin1String("erp")) {
        co_await erpDegistir();
    } else if (deger == QLatin1String("uye")) {
        // Those already in the project are kept out of the picker.
        QSet<qint64> haric;
        for (const TeamsMember &u : p.members)
            haric.insert(u.userId);
        const QString baslik = QStringLiteral("Üye ekle");
        const std::optional<QList<qint64>> secilen =
            co_await teamsEklenecekler(baglam, kapsayici_, baslik, std::move(haric));
        if (!ben || !secilen)
            co_return;
        const QList<qint64> idler = *secilen;
        std::function<QCoro::Task<TeamsProjectDetail>()> is = [depo, id, idler] {
            return depo->addProjectMembers(id, idler);
        };
        const QString tamam = QStringLiteral("Üyeler eklendi.");
        co_await islem(std::move(is), tamam);
    } else if (deger == QLatin1String("arsiv")) {
        co_await ayrilVeyaArsivle(true);
    }
}

// detay_ must be set, as its name is read without a test; menu() checks it before calling.
QCoro::Task<> TeamsProjeGorunumu::ayrilVeyaArsivle(bool arsiv) {
    QPointer<TeamsProjeGorunumu> ben(this);
    const QString ad = detay_->name;
    QWidget *baglam = this;
    const QString baslik = arsiv ? QStringLiteral("Projeyi arşivle") : QStringLiteral("Projeden ayrıl");
    const QString metin =
        arsiv ? QStringLiteral("\"%1\" arşivlenecek ve listelerden kalkacak.").arg(ad)
              : QStringLiteral("\"%1\" projesinden ayrılacaksınız; bölüm sohbetlerine erişiminiz kalkacak.")
                    .arg(ad);
    const QString onay = arsiv ? QStringLiteral("Arşivle") : QStringLiteral("Ayrıl");
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    // Leaving is the removal of the user's own id from the members, so both choices fit one
    // callback type.
    std::function<QCoro::Task<Json>()> istek = [depo, arsiv, id = id_, benim = benim_] {
        return arsiv ? depo->archiveProject(id) : depo->removeProjectMember(id, benim);
    };
    const QString tamam =
        arsiv ? QStringLiteral("Proje arşivlendi.") : QStringLiteral("Projeden ayrıldınız.");
    const bool bitti =
        co_await teamsOnayliIstek(baglam, kapsayici_, baslik, metin, onay, std::move(istek), tamam);
    // The view neither redraws nor reloads here; the owner is told through kapandi, and only when
    // the request went through.
    if (ben && bitti && eylemler_.kapandi)
        eylemler_.kapandi();
}

// Waits first for the list of ERP projects and then for the dialog, and tests the view after each.
// The change itself goes through islem().
QCoro::Task<> TeamsProjeGorunumu::erpDegistir() {
    if (!detay_)
        co_return;
    QPointer<TeamsProjeGorunumu> ben(this);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    QCoro::Task<TeamsYanit<QList<TeamsErpProject>>> okuma = teamsIste(depo->erpProjects());
    const TeamsYanit<QList<TeamsErpProject>> y = co_await okuma;
    if (!ben)
        co_return;
    if (!y.deger) {
        bildir(this, y.hata);
        co_return;
    }
    const std::optional<QList<TeamsErpProject>> &liste = y.deger;
    // 0 stands for "no link" here, in the dialog and in the request, so removing a link sends erp
    // = 0.
    const qint64 mevcut = detay_->erpProjectId.value_or(0);
    auto *kutu = new ErpSecDialog(*liste, mevcut);
    QWidget *baglam = this;
    const DpxDiyalogAyari ayar;
    const QVariant secilen = co_await dpxDiyalogAc(baglam, kutu, ayar);
    // An invalid QVariant means that nothing was chosen. It differs from a chosen 0, which is a
    // valid value.
    if (!ben || !secilen.isValid() || !detay_)
        co_return;
    const qint64 erp = secilen.toLongLong();
    // Compares with detay_ as it is now and not with mevcut, because the project may have been
    // replaced while the dialog was open.
    if (erp == detay_->erpProjectId.value_or(0))
        co_return;
    const qint64 id = id_;
    std::function<QCoro::Task<TeamsProjectDetail>()> is = [depo, id, erp] {
        return depo->updateProject(id, std::nullopt, erp);
    };
    const QString tamam = QString();
    co_await islem(std::move(is), tamam);
}

// Repeats the test of uyeMenusuDegerleri(), since the user's rights may have changed after the
// menu was drawn. A role change goes through islem(); a removal does not return the project, so it
// runs here as two requests under the same mesgul_ flag.
QCoro::Task<> TeamsProjeGorunumu::uyeIslem(TeamsMember uye, QString deger) {
    if (!detay_ || !detay_->isManager || uye.userId == benim_)
        co_return;
    QPointer<TeamsProjeGorunumu> ben(this);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = id_;
    const qint64 kim = uye.userId;
    // "uye" means "make an ordinary member" here, while in menu() the same value means "add
    // members".
    if (deger == QLatin1String("yonetici") || deger == QLatin1String("uye")) {
        const QString rol =
            deger == QLatin1String("yonetici") ? QStringLiteral("manager") : QStringLiteral("member");
        std::function<QCoro::Task<TeamsProjectDetail>()> is = [depo, id, kim, rol] {
            return depo->setProjectMemberRole(id, kim, rol);
        };
        const QString tamam = QString();
        co_await islem(std::move(is), tamam);
        co_return;
    }
    if (deger != QLatin1String("cikar"))
        co_return;
    QWidget *baglam = this;
    const QString metin = uye.name + QStringLiteral(" projeden çıkarılacak.");
    const QString baslik = QStringLiteral("Üyeyi çıkar");
    const QString onay = QStringLiteral("Çıkar");
    const bool evet = co_await onayIste(baglam, baslik, metin, onay);
    // mesgul_ is tested after the question, as another action may have started while it was open.
    if (!ben || !evet || mesgul_)
        co_return;
    mesgul_ = true;
    ciz();
    std::optional<TeamsProjectDetail> yeni;
    QString hata;
    try {
        co_await depo->removeProjectMember(id, kim);
        // Refreshed as soon as the removal went through, so the bootstrap does not depend on the
        // read that follows. ben is tested because kapsayici_ belongs to the view; depo is a local
        // and can be used without it.
        if (ben)
            teamsBootstrapProvider(kapsayici_).yenile();
        yeni = co_await depo->projectDetail(id);
    } catch (const std::exception &h) {
        hata = hataMetni(h);
    }
    if (!ben)
        co_return;
    mesgul_ = false;
    // yeni is set only when both requests succeeded; otherwise hata holds the text of the one that
    // failed.
    if (yeni)
        detay_ = std::move(yeni);
    else
        bildir(this, hata);
    ciz();
}

QCoro::Task<> TeamsProjeGorunumu::toplantiPlanla() {
    QPointer<TeamsProjeGorunumu> ben(this);
    QWidget *baglam = this;
    const std::optional<qint64> proje = id_;
    const TeamsSaat saat = saat_;
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments, and not the free function.
    const std::optional<TeamsMeetingDetail> m =
        co_await teams::toplantiPlanla(baglam, kapsayici_, proje, saat);
    if (!ben || !m)
        co_return;
    teamsBootstrapProvider(kapsayici_).yenile();
    if (eylemler_.toplantiAc)
        eylemler_.toplantiAc(m->id);
}

// A tap on a row chooses and closes in one step, so there is only a cancel button. The row of
// mevcut gets the filled circle; a mevcut of 0 marks the "no link" row, which is always the first.
ErpSecDialog::ErpSecDialog(const QList<TeamsErpProject> &projeler, qint64 mevcut, QWidget *ust)
    : MesajKutusu(440, ust) {
    setObjectName(QStringLiteral("erpSecDialog"));
    QVBoxLayout *d = dizi();
    d->addWidget(baslikEtiketi(QStringLiteral("ERP projesi"), Qt::AlignLeft, this));
    d->addSpacing(8);
    const TeamsSecimListesi liste = teamsSecimListesi(this);
    QScrollArea *kaydirma = liste.alan;
    kaydirma->setFixedSize(400, 360);
    QWidget *ic = liste.sayfa;
    QVBoxLayout *l = liste.dizi;
    // Captures by reference, which holds because it is called only inside the constructor. The tap
    // handler outlives it and therefore takes id by value.
    auto satir = [&](qint64 id, const QString &ad, const QString &kod) {
        const bool secili = id == mevcut;
        auto *k = new Kalem({.onde = teamsEtiketi(secili ? QStringLiteral("◉") : QStringLiteral("○"), 16,
                                                  QFont::Normal, secili ? mavi600 : gri400, nullptr),
                             .baslik = ad,
                             .alt = kod,
                             .dokun =
                                 [this, id] {
                                     sec(id);
                                 }},
                            ic);
        k->setObjectName(QStringLiteral("erp%1").arg(id));
        l->addWidget(k);
    };
    satir(0, QStringLiteral("Bağlantı yok"), QString());
    for (const TeamsErpProject &p : projeler)
        satir(p.id, p.ad, p.kod.value_or(QString()));
    l->addStretch(1);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma);
    d->addSpacing(10);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(vazgecDugmesi(this));
    d->addLayout(alt);
}

// The id travels as a QVariant, and erpDegistir() reads it back with toLongLong().
void ErpSecDialog::sec(qint64 id) {
    dpxDiyalogKapat(this, QVariant::fromValue(id));
}

// The order matters: first the widgets, then the write flow, then the fields of a create left
// open, and last the people and the ERP list. ciz() touches the ERP widgets, so they must exist
// before anything can call it.
ProjeOlusturDialog::ProjeOlusturDialog(Kapsayici &kapsayici, QWidget *ust)
    : TeamsOlusturmaFormu(kapsayici, kProjeBelirsiz, ust), izleme_(teamsBootstrapProvider(kapsayici).izle()) {
    setObjectName(QStringLiteral("projeOlusturDialog"));
    setFixedWidth(440);
    setMinimumHeight(480);
    auto *d = dpxDikeyDuzen(this, 6);
    d->addWidget(bantKur(QStringLiteral("projeBelirsiz")));
    d->addWidget(teamsEtiketi(QStringLiteral("Proje adı"), 12, QFont::DemiBold, gri700, this));
    ad_ = new DpxGirdi({.otomatikOdak = true}, this);
    ad_->setObjectName(QStringLiteral("projeAdi"));
    ad_->alan()->setMaxLength(kProjeAdiEnFazla);
    d->addWidget(ad_);
    erpIlerleme_ = dpxMesgulCizgisi(2, this);
    d->addWidget(erpIlerleme_);
    d->addWidget(
        teamsEtiketi(QStringLiteral("ERP projesi (isteğe bağlı)"), 12, QFont::DemiBold, gri700, this));
    // Starts with the single entry 0, "no link", and stays hidden until erpYukle() has finished.
    erpSecici_ = new DpxSecici<qint64>(
        qint64(0), {{0, QStringLiteral("Bağlantı yok")}}, [this](const qint64 &id) { erpSec(id); }, this);
    erpSecici_->setObjectName(QStringLiteral("erp"));
    d->addWidget(erpSecici_);
    erpNotu_ = teamsEtiketi(QStringLiteral("ERP projeleri yüklenemedi."), 12, QFont::Normal, amber600, this);
    erpNotu_->setObjectName(QStringLiteral("erpNotu"));
    d->addWidget(erpNotu_);
    d->addSpacing(4);
    d->addWidget(teamsEtiketi(QStringLiteral("Üyeler (siz yönetici olarak eklenirsiniz)"), 12,
                              QFont::DemiBold, gri700, this));
    kisiYeri_ = new QWidget(this);
    kisiYeri_->setMinimumHeight(230);
    new QVBoxLayout(kisiYeri_);
    kisiYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    yukleniyor_ = teamsEtiketi(QStringLiteral("Kişiler yükleniyor…"), 12, QFont::Normal, gri500, kisiYeri_);
    kisiYeri_->layout()->addWidget(yukleniyor_);
    d->addWidget(kisiYeri_, 1);
    hataEtiketi_ = teamsEtiketi(QString(), 12, QFont::Normal, kirmizi600, this);
    hataEtiketi_->setObjectName(QStringLiteral("hata"));
    hataEtiketi_->setWordWrap(true);
    d->addWidget(hataEtiketi_);

    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    QPointer<ProjeOlusturDialog> ben(this);
    // Looks for the project of a create whose outcome is unknown. It throws when the dialog or the
    // body is gone, because an empty result would say that the project was looked for and not
    // found. The name comes from the sent body and not from the text field, which may have been
    // edited since.
    TeamsProjeAkisi::Sonuclandirma geriOku = [depo, ben](QString) {
        if (!ben || !ben->akis_->govde())
            throw std::runtime_error("no body to compare");
        const Json &g = *ben->akis_->govde();
        const QString ad = QString::fromStdString(g.value("name", std::string()));
        return projeyiBul(depo, ben->oncekiIdler_, ad);
    };
    akis_ = teamsAkisi<TeamsProjectDetail>(kapsayici_, QStringLiteral("proje:yeni"), std::move(geriOku), this,
                                           true);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, [this] { ciz(); });
    auto *akis = akis_;
    // A create left open by an earlier session (the program closed while it was uncertain).
    const bool alindi = akis->bekleyeniGeriYukle([depo](const Json &g) {
        // Rebuilds the request from the stored body. The keys name, member_ids and erp_project_id
        // must match those written in kaydet(). Missing lists and entries that are not whole
        // numbers are skipped, and without an ERP id the value stays empty.
        const QString ad = QString::fromStdString(g.value("name", std::string()));
        QList<qint64> uyeler;
        if (const auto it = g.find("member_ids"); it != g.end() && it->is_array())
            for (const Json &x : *it)
                if (x.is_number_integer())
                    uyeler << x.get<qint64>();
        std::optional<qint64> erp;
        if (const auto it = g.find("erp_project_id"); it != g.end() && it->is_number_integer())
            erp = it->get<qint64>();
        // The flow supplies kimlik at the time of sending, so it is not captured with the other
        // values.
        return TeamsProjeAkisi::Gonderim([depo, ad, uyeler, erp](QString kimlik) {
            return depo->createProject(ad, uyeler, erp, std::move(kimlik));
        });
    });
    // Puts the same body back into the form, so the user sees what the open request contains. It
    // runs before the text signal is connected and before erpYukle(), which later selects erp_ in
    // the list.
    if (alindi && akis->govde()) {
        const Json &g = *akis->govde();
        ad_->setMetin(QString::fromStdString(g.value("name", std::string())));
        if (const auto it = g.find("member_ids"); it != g.end() && it->is_array())
            for (const Json &x : *it)
                if (x.is_number_integer())
                    secili_ << x.get<qint64>();
        if (const auto it = g.find("erp_project_id"); it != g.end() && it->is_number_integer())
            erp_ = it->get<qint64>();
    }
    connect(ad_->alan(), &QLineEdit::textChanged, this, [this] { ciz(); });
    if (izleme_.gecerli())
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { bootstrapGeldi(); });
    bootstrapGeldi();
    erpYukle();
}

ProjeOlusturDialog::~ProjeOlusturDialog() = default;

// An uncertain create counts as unsaved work even when the fields are empty.
bool ProjeOlusturDialog::kirli() const {
    return belirsiz() || !ad_->metin().trimmed().isEmpty() || !secili_.isEmpty() || erp_ != 0;
}

QString ProjeOlusturDialog::birincilEtiket() const {
    return QStringLiteral("Oluştur");
}

void ProjeOlusturDialog::erpSec(qint64 id) {
    erp_ = id;
    ciz();
}

// Runs once from the constructor and again at each change of the watched bootstrap. Until there is
// a value, kisiSeciciKoy() is given nullopt.
void ProjeOlusturDialog::bootstrapGeldi() {
    const std::optional<TeamsBootstrap> b = izleme_.gecerli() ? izleme_.durum().deger : std::nullopt;
    kisiSeciciKoy(b);
    ciz();
}

// The ERP link is optional, so a failed read does not stop the form: it is caught, the note
// appears and "no link" is the only choice left.
QCoro::Task<> ProjeOlusturDialog::erpYukle() {
    QPointer<ProjeOlusturDialog> ben(this);
    std::optional<QList<TeamsErpProject>> liste;
    try {
        liste = co_await teamsRepositoryProvider(kapsayici_).erpProjects();
    } catch (const std::exception &) {
    }
    if (!ben)
        co_return;
    erpHatasi_ = !liste;
    // Set even after a failure, to an empty list: ciz() takes an erpler_ with a value as "finished
    // loading" and then swaps the progress line for the selector.
    erpler_ = liste.value_or(QList<TeamsErpProject>());
    QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Bağlantı yok")}};
    const QFontMetrics fm(erpSecici_->font());
    for (const TeamsErpProject &p : *erpler_) {
        // A project with the code P-12 named Depo is listed as "P-12 · Depo", one without a code
        // by its name alone. Long texts are cut to 380 pixels to fit the 440 wide dialog.
        const QString metin = p.kod && !p.kod->isEmpty() ? *p.kod + QStringLiteral(" · ") + p.ad : p.ad;
        ogeler.append({p.id, fm.elidedText(metin, Qt::ElideRight, 380)});
    }
    // The entries go in before the value, since a restored erp_ belongs to an entry that the
    // selector did not have until now.
    erpSecici_->setOgeler(ogeler);
    erpSecici_->setDeger(erp_);
    ciz();
}

// While loading only the progress line shows, after success the selector, after a failure the
// selector with the note. The rest is drawn by akisiCiz().
void ProjeOlusturDialog::ciz() {
    erpIlerleme_->setVisible(!erpler_);
    erpSecici_->setVisible(erpler_.has_value());
    erpNotu_->setVisible(erpHatasi_);
    akisiCiz();
}

QCoro::Task<> ProjeOlusturDialog::kaydet() {
    auto *akis = akis_;
    // Ignores a second press while a send is running or while the flow is still finding out what
    // became of the last one.
    if (kaydediliyor_ || akis->sorguluyor())
        co_return;
    const QString ad = ad_->metin().trimmed();
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Proje adı girin.");
        ciz();
        co_return;
    }
    kaydediliyor_ = true;
    hata_.clear();
    ciz();
    // The ids are taken only when no earlier send is open. Say an uncertain create did become
    // project 9 and the bootstrap now has 3, 5 and 9: a new snapshot would count 9 as old, and
    // projeyiBul() would never find it.
    if (akis->asama() != YazmaAsamasi::belirsiz) {
        oncekiIdler_.clear();
        if (const std::optional<TeamsBootstrap> b = izleme_.gecerli() ? izleme_.durum().deger : std::nullopt)
            for (const TeamsProject &p : b->projects)
                oncekiIdler_.insert(p.id);
    }
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const QList<qint64> uyeler = secili_;
    // Here 0 becomes "no value" and the key is left out of the body, unlike in erpDegistir(),
    // where 0 is sent to remove a link.
    const std::optional<qint64> erp = erp_ != 0 ? std::optional<qint64>(erp_) : std::nullopt;
    // Made as an array from the start, because a default Json is null and an empty selection has
    // to be written as [].
    Json idler = Json::array();
    for (qint64 i : uyeler)
        idler.push_back(i);
    // This body is what the read-back and a restored dialog work from, so it must hold the same
    // values as the call below. The name goes in trimmed, as projeyiBul() expects.
    Json govde{{"name", ad.toStdString()}, {"member_ids", idler}};
    if (erp)
        govde["erp_project_id"] = *erp;
    // Holds copies of the field values, so sending it again repeats the same request even if the
    // form has changed.
    TeamsProjeAkisi::Gonderim gonderim = [depo, ad, uyeler, erp](QString kimlik) {
        return depo->createProject(ad, uyeler, erp, std::move(kimlik));
    };
    QCoro::Task<> gorev = olustur(std::move(govde), std::move(gonderim));
    co_await gorev;
}

// The dialog is the body of the form window and is made without a parent. The window's greatest
// width of 488 has to leave room for the body's fixed 440.
QCoro::Task<std::optional<TeamsProjectDetail>> projeOlustur(QWidget *baglam, Kapsayici &kapsayici) {
    auto *govde = new ProjeOlusturDialog(kapsayici);
    QCoro::Task<std::optional<TeamsProjectDetail>> acilis = teamsFormAc<TeamsProjectDetail>(
        baglam, govde,
        DpxFormPenceresi::Ayar{.baslik = QStringLiteral("Proje oluştur"),
                               .enFazlaGenislik = 488,
                               .birincilEtiket = QStringLiteral("Oluştur"),
                               .mesgulEtiket = QStringLiteral("Oluşturuluyor…")});
    co_return co_await acilis;
}

} // namespace tarvix::teams
