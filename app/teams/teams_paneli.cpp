#include "app/teams/teams_paneli.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_genis.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"
#include "app/teams/teams_proje.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_secim_listesi.h"
#include "app/teams/teams_sohbet.h"
#include "app/teams/teams_toplanti.h"
#include "app/teams/teams_toplanti_formu.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix::teams {

namespace {

using namespace Tema::Palet;

constexpr int kAramaMs = 350;
constexpr int kYenilemeMs = 20000;
constexpr int kListeGenisligi = 300;

// The direct conversations asked for in this session, one flow per colleague, so that a second
// click after a lost answer asks again under the same id and the server answers with the same
// conversation.
struct TeamsDirektAkislari {
    static constexpr bool kOturumaAit = true;
    QHash<qint64, QPointer<TeamsSohbetAkisi>> akislar;
    QObject sahip;
};

TeamsSohbetAkisi *direktAkisi(Kapsayici &kapsayici, qint64 kisi) {
    TeamsDirektAkislari &d = kapsayici.al<TeamsDirektAkislari>();
    if (TeamsSohbetAkisi *a = d.akislar.value(kisi))
        return a;
    auto *a = teamsAkisi<TeamsConversation>(kapsayici, QStringLiteral("direkt:%1").arg(kisi), {}, &d.sahip);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici);
    a->bekleyeniGeriYukle([depo, kisi](const Json &) {
        return TeamsSohbetAkisi::Gonderim(
            [depo, kisi](QString kimlik) { return depo->directConversation(kisi, kimlik); });
    });
    d.akislar.insert(kisi, a);
    return a;
}

} // namespace

QString anahtar(const Gorunum &g) {
    if (const auto *s = std::get_if<SohbetG>(&g))
        return QStringLiteral("s%1").arg(s->hedef.conversationId);
    if (const auto *p = std::get_if<ProjeG>(&g))
        return QStringLiteral("p%1").arg(p->id);
    return QStringLiteral("m%1").arg(std::get<ToplantiG>(g).id);
}

TeamsHedef kisiHedefi(const TeamsContact &kisi, qint64 sohbetId) {
    const QString ad = kisi.fullName();
    return {.conversationId = sohbetId,
            .title = ad.isEmpty() ? kisi.email : ad,
            .isGroup = false,
            .avatarId = kisi.id,
            .subtitle = kisi.email,
            .favoriteType = QStringLiteral("contact"),
            .favoriteId = kisi.id};
}

TeamsHedef grupHedefi(const TeamsConversation &grup) {
    return {.conversationId = grup.id,
            .title = grup.displayTitle(),
            .isGroup = true,
            .avatarId = grup.id,
            .subtitle = QString(),
            .favoriteType = QStringLiteral("group"),
            .favoriteId = grup.id};
}

bool okunmamisSayiyor(const TeamsBootstrap &b, const TeamsHedef &hedef) {
    const auto okunmamis = [](const auto &liste, const auto &bu) {
        return std::any_of(liste.cbegin(), liste.cend(),
                           [&bu](const auto &o) { return bu(o) && o.unreadCount > 0; });
    };
    const qint64 sohbet = hedef.conversationId;
    const auto girisi = [sohbet](const TeamsFavorite &f) {
        return f.conversationId == sohbet;
    };
    if (okunmamis(b.favorites, girisi) || okunmamis(b.recent, girisi))
        return true;
    if (!hedef.favoriteType || !hedef.favoriteId)
        return true;
    const qint64 id = *hedef.favoriteId;
    if (*hedef.favoriteType == u"contact")
        return okunmamis(b.contacts, [id](const TeamsContact &k) { return k.id == id; });
    if (*hedef.favoriteType == u"group")
        return okunmamis(b.groups, [sohbet](const TeamsConversation &g) { return g.id == sohbet; });
    if (*hedef.favoriteType == u"meeting")
        return okunmamis(b.meetings, [id](const TeamsMeeting &m) { return m.id == id; });
    return true;
}

const QList<DurumSecenegi> &durumSecenekleri() {
    static const QList<DurumSecenegi> l{
        {QStringLiteral("online"), QStringLiteral("Online"), palet::kCevrimici},
        {QStringLiteral("busy"), QStringLiteral("Meşgul"), palet::kMesgul},
        {QStringLiteral("working"), QStringLiteral("Çalışıyor"), palet::kCalisiyor},
        {QStringLiteral("offline"), QStringLiteral("Çevrimdışı"), palet::kDisarida},
    };
    return l;
}

QString durumEtiketi(const QString &durum) {
    for (const DurumSecenegi &s : durumSecenekleri())
        if (s.deger == durum)
            return s.etiket;
    return durum;
}

namespace {

QRgb durumRengiTablodan(const QString &durum) {
    for (const DurumSecenegi &s : durumSecenekleri())
        if (s.deger == durum)
            return s.renk;
    return palet::kDisarida;
}

} // namespace

BaslikDugmesi::BaslikDugmesi(Ikon simge, QString ipucu, std::function<void()> eylem, QWidget *ust)
    : QToolButton(ust) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(30, 30);
    setFont(ikonYaziTipi(simge.stil, 13));
    setText(ikon(simge.kod));
    setToolTip(ipucu);
    setStyleSheet(
        QStringLiteral("QToolButton{color:%1;border:none;border-radius:8px;}QToolButton:hover{background:%2;}"
                       "QToolButton:disabled{color:%3;}")
            .arg(Tema::stilRengi(gri600), Tema::stilRengi(gri100), Tema::stilRengi(gri300)));
    connect(this, &QToolButton::clicked, this, [eylem = std::move(eylem)] {
        if (eylem)
            eylem();
    });
}

void BaslikDugmesi::simgeAyarla(Ikon simge) {
    setFont(ikonYaziTipi(simge.stil, 13));
    setText(ikon(simge.kod));
}

Baslik::Baslik(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("teamsBaslik"));
    auto *d = dpxYatayDuzen(this, 8, {12, 10, 8, 10});
    auto *rozet = MesajKutusu::ikonRozeti(Ikon{0xf0c0}, QColor(beyaz), QColor(mor500), this);
    d->addWidget(rozet);
    auto *sutun = dpxDikeyDuzen(nullptr, 0);
    auto *ad = dpxPikselEtiketi(QStringLiteral("Zelpa Teams"), 15, QFont::Bold, gri900, this);
    sutun->addWidget(ad);
    durum_ = new QToolButton(this);
    durum_->setObjectName(QStringLiteral("durumDugmesi"));
    durum_->setAutoRaise(true);
    durum_->setPopupMode(QToolButton::InstantPopup);
    durum_->setToolTip(QStringLiteral("Durumunu değiştir"));
    durum_->setCursor(Qt::PointingHandCursor);
    durum_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    durum_->setStyleSheet(
        QStringLiteral("QToolButton{border:none;padding:0;color:%1;font-size:12px;text-align:left;}"
                       "QToolButton::menu-indicator{image:none;}")
            .arg(Tema::stilRengi(gri600)));
    sutun->addWidget(durum_, 0, Qt::AlignLeft);
    d->addLayout(sutun, 1);
    yeniGrup_ = new BaslikDugmesi(Ikon{0xf234}, QStringLiteral("Yeni grup"), {}, this);
    yeniGrup_->setObjectName(QStringLiteral("yeniGrup"));
    genislet_ = new BaslikDugmesi(Ikon{0xf065}, QStringLiteral("Genişlet"), {}, this);
    genislet_->setObjectName(QStringLiteral("genislet"));
    kapat_ = new BaslikDugmesi(Ikon{0xf00d}, QStringLiteral("Kapat (Esc)"), {}, this);
    kapat_->setObjectName(QStringLiteral("panelKapat"));
    d->addWidget(yeniGrup_);
    d->addWidget(genislet_);
    d->addWidget(kapat_);
}

TeamsPaneli::TeamsPaneli(Kapsayici &kapsayici, std::function<void()> kapat, TeamsSaat saat, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), kapat_(std::move(kapat)), saat_(std::move(saat)),
      izleme_(teamsBootstrapProvider(kapsayici).izle()) {
    setObjectName(QStringLiteral("TeamsPaneli"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TeamsPaneli{background:%1;}").arg(Tema::stilRengi(beyaz)));
    auto *dikey = dpxDikeyDuzen(this, 0);
    baslik_ = new Baslik(this);
    dikey->addWidget(baslik_);
    auto *cizgi = new QWidget(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    dikey->addWidget(cizgi);
    auto *govde = new QWidget(this);
    auto *yatay = dpxYatayDuzen(govde, 0);
    QPointer<TeamsPaneli> ben(this);
    ListeEylemleri e;
    e.sekmeSecildi = [this](Sekme s) {
        sekmeSec(s);
    };
    e.kisi = [this](const TeamsContact &k) {
        kisiAc(k);
    };
    e.grup = [this](const TeamsConversation &g) {
        grupAc(g);
    };
    e.favori = [this](const TeamsFavorite &f) {
        favoriAc(f);
    };
    e.proje = [this](qint64 id) {
        ac(ProjeG{id});
    };
    e.toplanti = [this](qint64 id) {
        ac(ToplantiG{id});
    };
    e.projeOlustur = [this] {
        projeOlustur();
    };
    e.toplantiPlanla = [this] {
        toplantiPlanla();
    };
    e.tekrarDene = [this] {
        teamsBootstrapProvider(kapsayici_).yenile();
    };
    e.aramaTekrar = [this] {
        const QString q = aramaMetni_.trimmed();
        if (q.size() >= 2) {
            aramaHatasi_.reset();
            araniyor_ = true;
            listeyiCiz();
            ara(q);
        }
    };
    e.aramaDegisti = [this](const QString &m) {
        aramaDegisti(m);
    };
    liste_ = new Liste(std::move(e), govde);
    yatay->addWidget(liste_);
    ayirici_ = new QWidget(govde);
    ayirici_->setFixedWidth(1);
    ayirici_->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    yatay->addWidget(ayirici_);
    sag_ = new QWidget(govde);
    new QVBoxLayout(sag_);
    sag_->layout()->setContentsMargins(0, 0, 0, 0);
    bos_ = new TeamsBos(Ikon{0xf086, IkonStili::Cizgi},
                        QStringLiteral("Soldan bir kişi, grup, proje ya da toplantı seçin."), sag_);
    bos_->setObjectName(QStringLiteral("secimYok"));
    sag_->layout()->addWidget(bos_);
    yatay->addWidget(sag_, 1);
    dikey->addWidget(govde, 1);

    connect(baslik_->yeniGrup_, &QToolButton::clicked, this, [this] { grupOlustur(); });
    connect(baslik_->genislet_, &QToolButton::clicked, this,
            [this] { teamsGenisProvider(kapsayici_).degistir(); });
    connect(baslik_->kapat_, &QToolButton::clicked, this, [this] {
        QPointer<TeamsPaneli> ben(this);
        ayrilVe([ben] {
            if (ben && ben->kapat_)
                ben->kapat_();
        });
    });

    if (izleme_.gecerli())
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    connect(&teamsStatusProvider(kapsayici_), &TeamsStatus::degisti, this, [this] { basligiCiz(); });
    connect(&teamsGenisProvider(kapsayici_), &TeamsGenis::degisti, this, [this] { ciz(); });
    yenilemeDurdur_ = saat_.zamanla(this, kYenilemeMs, true, [ben] {
        if (ben)
            teamsBootstrapProvider(ben->kapsayici_).yenile();
    });
    ciz();
}

TeamsPaneli::~TeamsPaneli() {
    if (aramaDurdur_)
        aramaDurdur_();
    if (yenilemeDurdur_)
        yenilemeDurdur_();
}

std::optional<TeamsBootstrap> TeamsPaneli::bootstrap() const {
    if (!izleme_.gecerli())
        return std::nullopt;
    return izleme_.durum().deger;
}

TeamsSohbet *TeamsPaneli::sohbet() const {
    return qobject_cast<TeamsSohbet *>(gosterilen_.data());
}

QString TeamsPaneli::gosterilenDurum() const {
    if (const std::optional<QString> &d = teamsStatusProvider(kapsayici_).deger())
        return *d;
    if (const std::optional<TeamsBootstrap> b = bootstrap(); b && b->user)
        return b->user->status;
    return QStringLiteral("online");
}

void TeamsPaneli::ciz() {
    const std::optional<TeamsBootstrap> b = bootstrap();
    if (b && b->user && !teamsStatusProvider(kapsayici_).deger()) {
        QPointer<TeamsPaneli> ben(this);
        const QString durum = b->user->status;
        QTimer::singleShot(0, this, [ben, durum] {
            if (ben && !teamsStatusProvider(ben->kapsayici_).deger())
                teamsStatusProvider(ben->kapsayici_).ayarla(durum);
        });
    }
    basligiCiz();
    listeyiCiz();
    gosterileniKur();
    Q_EMIT degisti();
}

void TeamsPaneli::basligiCiz() {
    const std::optional<TeamsBootstrap> b = bootstrap();
    const QString durum = gosterilenDurum();
    const QString ad = b && b->user ? b->user->fullName() : QString();
    const QString metin = (ad.isEmpty() ? QString() : ad + QStringLiteral(" · ")) + durumEtiketi(durum);
    QToolButton *d = baslik_->durum_;
    d->setText(metin + QStringLiteral(" ▾"));
    QPixmap nokta(QSize(16, 16) * d->devicePixelRatioF());
    nokta.setDevicePixelRatio(d->devicePixelRatioF());
    nokta.fill(Qt::transparent);
    {
        QPainter p(&nokta);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(durumRengiTablodan(durum)));
        p.drawEllipse(QRectF(4, 4, 8, 8));
    }
    d->setIcon(QIcon(nokta));
    d->setIconSize(QSize(16, 16));
    d->setStyleSheet(QStringLiteral("QToolButton{border:none;padding:0;color:%1;font-size:12px;}"
                                    "QToolButton::menu-indicator{image:none;}")
                         .arg(Tema::stilRengi(gri600)));
    QMenu *menu = d->menu();
    if (!menu) {
        menu = new QMenu(d);
        menu->setObjectName(QStringLiteral("durumMenusu"));
        d->setMenu(menu);
    }
    menu->clear();
    for (const DurumSecenegi &s : durumSecenekleri()) {
        DpxMenuOgesiAyari ayar;
        ayar.etiket = s.etiket + (s.deger == durum ? QStringLiteral("  ✓") : QString());
        ayar.simge = Ikon{0xf111};
        ayar.simgeRengi = QColor(s.renk);
        ayar.kalin = s.deger == durum;
        ayar.veri = s.deger;
        QAction *a = dpxMenuOgesiEkle(menu, ayar);
        const QString deger = s.deger;
        connect(a, &QAction::triggered, this, [this, deger] { durumSec(deger); });
    }
    d->setToolTip(QStringLiteral("Durumunu değiştir"));
    d->setProperty("durumRengi", QColor(durumRengiTablodan(durum)));
    baslik_->yeniGrup_->setEnabled(b.has_value());
    const bool genis = teamsGenisProvider(kapsayici_).deger();
    baslik_->genislet_->setToolTip(genis ? QStringLiteral("Daralt") : QStringLiteral("Genişlet"));
    baslik_->genislet_->simgeAyarla(genis ? Ikon{0xf066} : Ikon{0xf065});
}

void TeamsPaneli::listeyiCiz() {
    ListeGirdisi g;
    if (izleme_.gecerli()) {
        g.bootstrap = izleme_.durum().deger;
        if (!g.bootstrap && !izleme_.durum().yukleniyor)
            g.bootstrapHatasi = izleme_.durum().hata;
    }
    g.sekme = sekme_;
    if (!yigin_.isEmpty())
        g.seciliAnahtar = anahtar(yigin_.first());
    g.sonuc = sonuc_;
    g.aramaHatasi = aramaHatasi_;
    g.araniyor = araniyor_;
    g.aramaModu = aramaMetni_.trimmed().size() >= 2;
    g.simdi = saat_.simdi();
    liste_->ayarla(std::move(g));
}

void TeamsPaneli::gosterileniKur() {
    const bool genis = teamsGenisProvider(kapsayici_).deger();
    const std::optional<TeamsBootstrap> b = bootstrap();
    const bool ogeVar = !yigin_.isEmpty() && b.has_value();
    const QString yeniAnahtar = ogeVar ? anahtar(yigin_.last()) : QString();
    if (yeniAnahtar != gosterilenAnahtar_) {
        if (gosterilen_) {
            gosterilen_->hide();
            gosterilen_->deleteLater();
        }
        gosterilen_.clear();
        gosterilenAnahtar_ = yeniAnahtar;
        if (ogeVar) {
            const Gorunum &g = yigin_.last();
            const qint64 benim = b->user ? b->user->id : 0;
            QPointer<TeamsPaneli> ben(this);
            // The hooks a project and a meeting view share: back, a conversation inside the
            // panel, and leaving the item once it is gone (archived, left, cancelled).
            const auto ortakEylemler = [ben, anahtar = gosterilenAnahtar_](auto &e) {
                e.geri = [ben] {
                    if (ben)
                        ben->geri();
                };
                e.sohbetAc = [ben](const TeamsHedef &h) {
                    if (ben)
                        ben->icSohbet(h);
                };
                e.kapandi = [ben, anahtar] {
                    if (ben)
                        ben->birak(anahtar);
                };
            };
            if (const auto *s = std::get_if<SohbetG>(&g)) {
                auto *yeniSohbet = new TeamsSohbet(
                    kapsayici_, s->hedef, benim, b->nameById(),
                    [ben] {
                        if (ben)
                            QTimer::singleShot(0, ben, [ben] {
                                if (ben)
                                    ben->geri();
                            });
                    },
                    saat_, sag_);
                const TeamsHedef hedef = s->hedef;
                connect(yeniSohbet, &TeamsSohbet::okundu, this, [this, hedef] { sohbetOkundu(hedef); });
                gosterilen_ = yeniSohbet;
            } else if (const auto *p = std::get_if<ProjeG>(&g)) {
                TeamsProjeGorunumu::Eylemler e;
                ortakEylemler(e);
                e.toplantiAc = [ben](qint64 id) {
                    if (ben)
                        ben->ac(ToplantiG{id}, true);
                };
                gosterilen_ = new TeamsProjeGorunumu(kapsayici_, p->id, benim, std::move(e), saat_, sag_);
            } else {
                TeamsToplantiGorunumu::Eylemler e;
                ortakEylemler(e);
                gosterilen_ = new TeamsToplantiGorunumu(kapsayici_, std::get<ToplantiG>(g).id, benim,
                                                        std::move(e), saat_, sag_);
            }
            sag_->layout()->addWidget(gosterilen_);
        }
    }
    if (TeamsSohbet *s = sohbet())
        s->geriGoster(!genis || yigin_.size() > 1);
    bos_->setVisible(!gosterilen_ && genis);
    if (gosterilen_)
        gosterilen_->show();
    if (genis) {
        liste_->setFixedWidth(kListeGenisligi);
        liste_->show();
        ayirici_->show();
        sag_->show();
    } else {
        liste_->setMinimumWidth(0);
        liste_->setMaximumWidth(QWIDGETSIZE_MAX);
        liste_->setVisible(!gosterilen_);
        ayirici_->hide();
        sag_->setVisible(gosterilen_ != nullptr);
    }
}

TeamsToplantiGorunumu *TeamsPaneli::toplanti() const {
    return qobject_cast<TeamsToplantiGorunumu *>(gosterilen_.data());
}

TeamsProjeGorunumu *TeamsPaneli::proje() const {
    return qobject_cast<TeamsProjeGorunumu *>(gosterilen_.data());
}

QCoro::Task<> TeamsPaneli::ayrilVe(std::function<void()> sonra) {
    // Only a meeting with unsaved notes asks; everything else goes at once.
    if (TeamsToplantiGorunumu *t = toplanti(); t && t->kirli()) {
        if (soruyor_)
            co_return;
        QPointer<TeamsPaneli> ben(this);
        soruyor_ = true;
        const bool evet = co_await t->ayrilabilir();
        if (!ben)
            co_return;
        soruyor_ = false;
        if (!evet)
            co_return;
    }
    sonra();
}

void TeamsPaneli::kapanmadanSor(std::function<void()> devam) {
    ayrilVe(std::move(devam));
}

void TeamsPaneli::ac(Gorunum gorunum, bool yigina) {
    QPointer<TeamsPaneli> ben(this);
    // A conversation reads the workspace only once its read has reached the server, and only
    // when the workspace counted unread messages there (sohbetOkundu): a read at its opening
    // came back before the conversation was marked read, with the old counts.
    const bool sohbetMi = std::holds_alternative<SohbetG>(gorunum);
    ayrilVe([ben, gorunum = std::move(gorunum), yigina, sohbetMi] {
        if (!ben)
            return;
        if (yigina)
            ben->yigin_.append(gorunum);
        else
            ben->yigin_ = {gorunum};
        ben->ciz();
        if (!sohbetMi)
            teamsBootstrapProvider(ben->kapsayici_).yenile();
    });
}

void TeamsPaneli::sohbetOkundu(const TeamsHedef &hedef) {
    if (const std::optional<TeamsBootstrap> b = bootstrap(); !b || okunmamisSayiyor(*b, hedef))
        teamsBootstrapProvider(kapsayici_).yenile();
}

void TeamsPaneli::geri() {
    if (yigin_.isEmpty())
        return;
    QPointer<TeamsPaneli> ben(this);
    ayrilVe([ben] {
        if (!ben || ben->yigin_.isEmpty())
            return;
        ben->yigin_.removeLast();
        ben->ciz();
        teamsBootstrapProvider(ben->kapsayici_).yenile();
    });
}

void TeamsPaneli::birak(const QString &anahtar) {
    // On a later turn: the view that asked is still running its step.
    QPointer<TeamsPaneli> ben(this);
    QTimer::singleShot(0, this, [ben, anahtar] {
        if (!ben || ben->yigin_.isEmpty() || teams::anahtar(ben->yigin_.last()) != anahtar)
            return;
        ben->yigin_.removeLast();
        ben->ciz();
    });
}

QCoro::Task<> TeamsPaneli::projeOlustur() {
    QPointer<TeamsPaneli> ben(this);
    QWidget *baglam = this;
    const std::optional<TeamsProjectDetail> p = co_await teams::projeOlustur(baglam, kapsayici_);
    if (ben)
        olusturulaniAc(Sekme::projeler, p ? std::optional<Gorunum>(ProjeG{p->id}) : std::nullopt);
}

QCoro::Task<> TeamsPaneli::toplantiPlanla() {
    QPointer<TeamsPaneli> ben(this);
    QWidget *baglam = this;
    const std::optional<qint64> proje;
    const TeamsSaat saat = saat_;
    const std::optional<TeamsMeetingDetail> m =
        co_await teams::toplantiPlanla(baglam, kapsayici_, proje, saat);
    if (ben)
        olusturulaniAc(Sekme::toplantilar, m ? std::optional<Gorunum>(ToplantiG{m->id}) : std::nullopt);
}

void TeamsPaneli::olusturulaniAc(Sekme sekme, std::optional<Gorunum> yeni) {
    teamsBootstrapProvider(kapsayici_).yenile();
    if (!yeni)
        return;
    sekme_ = sekme;
    ac(std::move(*yeni));
}

void TeamsPaneli::sekmeSec(Sekme sekme) {
    sekme_ = sekme;
    listeyiCiz();
}

QCoro::Task<> TeamsPaneli::kisiAc(TeamsContact kisi) {
    if (kisiAciliyor_)
        co_return;
    kisiAciliyor_ = true;
    QPointer<TeamsPaneli> ben(this);
    TeamsSohbetAkisi *akis = direktAkisi(kapsayici_, kisi.id);
    QPointer<TeamsSohbetAkisi> a(akis);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const qint64 id = kisi.id;
    Json govde{{"user_id", id}};
    TeamsSohbetAkisi::Gonderim gonderim = [depo, id](QString kimlik) {
        return depo->directConversation(id, kimlik);
    };
    QCoro::Task<TeamsAdimi<TeamsConversation>> adim = teamsYaz(*akis, std::move(govde), std::move(gonderim));
    const auto [sohbet, durumHatasi] = co_await adim;
    if (!ben)
        co_return;
    kisiAciliyor_ = false;
    if (sohbet) {
        ac(SohbetG{kisiHedefi(kisi, sohbet->id)});
    } else if (durumHatasi) {
        bildir(this, *durumHatasi);
    } else if (a && a->hata()) {
        bildir(this, a->asama() == YazmaAsamasi::belirsiz
                         ? QStringLiteral(
                               "Konuşma açılamadı: sunucunun yanıtı alınamadı. Kişiye yeniden tıklayın; aynı "
                               "istek tekrarlanır, ikinci bir konuşma açılmaz.")
                         : hataMetni(*a->hata()));
    }
}

void TeamsPaneli::grupAc(const TeamsConversation &grup) {
    ac(SohbetG{grupHedefi(grup)});
}

void TeamsPaneli::icSohbet(const TeamsHedef &hedef) {
    ac(SohbetG{hedef}, true);
}

void TeamsPaneli::favoriAc(const TeamsFavorite &giris) {
    const std::optional<TeamsBootstrap> b = bootstrap();
    if (giris.targetType == QLatin1String("contact")) {
        std::optional<TeamsContact> kisi;
        if (b)
            for (const TeamsContact &k : b->contacts)
                if (k.id == giris.targetId)
                    kisi = k;
        if (!kisi) {
            TeamsContact k;
            k.id = giris.targetId;
            k.firstName = giris.name;
            k.email = giris.sub;
            kisi = k;
        }
        kisiAc(*kisi);
    } else if (giris.targetType == QLatin1String("group")) {
        TeamsConversation g;
        g.id = giris.conversationId.value_or(giris.targetId);
        g.title = giris.name;
        grupAc(g);
    } else if (giris.targetType == QLatin1String("project")) {
        ac(ProjeG{giris.targetId});
    } else if (giris.targetType == QLatin1String("meeting")) {
        ac(ToplantiG{giris.targetId});
    }
}

QCoro::Task<> TeamsPaneli::grupOlustur() {
    const std::optional<TeamsBootstrap> b = bootstrap();
    if (!b)
        co_return;
    QPointer<TeamsPaneli> ben(this);
    auto *govde = new GrupOlusturDialog(kapsayici_, b->contacts);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni grup"),
                                          .govde = govde,
                                          .enFazlaGenislik = 500,
                                          .birincilEtiket = QStringLiteral("Oluştur"),
                                          .mesgulEtiket = QStringLiteral("Oluşturuluyor…")});
    govde->pencereAyarla(pencere);
    const QPointer<GrupOlusturDialog> g(govde);
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    QWidget *baglam = this;
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!ben || !sonuc.canConvert<TeamsConversation>())
        co_return;
    const TeamsConversation grup = sonuc.value<TeamsConversation>();
    teamsBootstrapProvider(kapsayici_).yenile();
    sekme_ = Sekme::gruplar;
    grupAc(grup);
}

QCoro::Task<> TeamsPaneli::durumSec(QString durum) {
    QPointer<TeamsPaneli> ben(this);
    TeamsStatus &durumlar = teamsStatusProvider(kapsayici_);
    const std::optional<QString> onceki = durumlar.deger();
    durumlar.ayarla(durum);
    try {
        co_await teamsRepositoryProvider(kapsayici_).setStatus(durum);
    } catch (const std::exception &h) {
        // The status lives as long as the session: put it back even when the panel went.
        if (onceki)
            durumlar.ayarla(onceki);
        if (ben)
            bildir(ben, hataMetni(h));
    }
}

void TeamsPaneli::aramaDegisti(const QString &metin) {
    if (aramaDurdur_)
        aramaDurdur_();
    aramaDurdur_ = {};
    aramaMetni_ = metin;
    const QString q = metin.trimmed();
    aramaHatasi_.reset();
    if (q.size() < 2) {
        sonuc_.reset();
        araniyor_ = false;
        listeyiCiz();
        return;
    }
    araniyor_ = true;
    listeyiCiz();
    QPointer<TeamsPaneli> ben(this);
    aramaDurdur_ = saat_.zamanla(this, kAramaMs, false, [ben, q] {
        if (ben)
            ben->ara(q);
    });
}

QCoro::Task<> TeamsPaneli::ara(QString q) {
    QPointer<TeamsPaneli> ben(this);
    std::optional<TeamsSearchResult> sonuc;
    std::optional<QString> hata;
    try {
        sonuc = co_await teamsRepositoryProvider(kapsayici_).search(q);
    } catch (const std::exception &h) {
        hata = hataMetni(h);
    }
    if (!ben)
        co_return;
    araniyor_ = false;
    // Only the answer to the text in the box now counts; a late one for an older text goes.
    if (aramaMetni_.trimmed() == q) {
        if (sonuc) {
            sonuc_ = std::move(sonuc);
            aramaHatasi_.reset();
        } else {
            sonuc_.reset();
            aramaHatasi_ = hata;
        }
    }
    listeyiCiz();
    Q_EMIT degisti();
}

GrupOlusturDialog::GrupOlusturDialog(Kapsayici &kapsayici, QList<TeamsContact> kisiler, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    setObjectName(QStringLiteral("grupOlusturDialog"));
    QVBoxLayout *d = dpxDikeyDuzen(this);
    d->addWidget(dpxPikselEtiketi(QStringLiteral("Grup adı"), 12, QFont::DemiBold, gri700, this));
    ad_ = new DpxGirdi({.otomatikOdak = true}, this);
    ad_->setObjectName(QStringLiteral("grupAdi"));
    ad_->alan()->setMaxLength(80);
    d->addWidget(ad_);
    d->addSpacing(10);
    sayac_ = dpxPikselEtiketi(QString(), 12, QFont::DemiBold, gri700, this);
    sayac_->setObjectName(QStringLiteral("uyeSayaci"));
    d->addWidget(sayac_);
    const TeamsSecimListesi liste = teamsSecimListesi(this);
    QScrollArea *kaydirma = liste.alan;
    kaydirma->setFixedSize(420, 320);
    QWidget *ic = liste.sayfa;
    QVBoxLayout *id = liste.dizi;
    if (kisiler.isEmpty())
        id->addWidget(new TeamsBos(Ikon{0xf0c0}, QStringLiteral("Eklenecek kullanıcı yok."), ic));
    for (const TeamsContact &k : std::as_const(kisiler)) {
        auto *satir = new QWidget(ic);
        auto *s = dpxYatayDuzen(satir, -1, {6, 2, 6, 2});
        const QString ad = (k.firstName + QLatin1Char(' ') + k.lastName).trimmed();
        const qint64 kid = k.id;
        auto *kutu = new DpxOnayKutusu(
            false, ad.isEmpty() ? k.email : ad, k.email, [this, kid](bool secildi) { sec(kid, secildi); },
            satir);
        kutu->setObjectName(QStringLiteral("uye%1").arg(k.id));
        s->addWidget(kutu, 1);
        s->addWidget(new TeamsAvatar(ad, k.id, false, 30, std::nullopt, satir));
        id->addWidget(satir);
    }
    id->addStretch(1);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma);
    hataEtiketi_ = formHataEtiketi(this);
    d->addWidget(hataEtiketi_);
    akis_ = teamsAkisi<TeamsConversation>(kapsayici_, QStringLiteral("grup"), {}, this);
    ciz();
}

void GrupOlusturDialog::pencereAyarla(DpxFormPenceresi *pencere) {
    pencere_ = pencere;
    pencere_->birincilDugme()->setObjectName(QStringLiteral("olustur"));
    ciz();
}

bool GrupOlusturDialog::kirli() const {
    return !ad_->metin().isEmpty() || !secili_.isEmpty();
}

void GrupOlusturDialog::sec(qint64 id, bool secildi) {
    if (secildi && !secili_.contains(id))
        secili_.append(id);
    else if (!secildi)
        secili_.removeAll(id);
    ciz();
}

void GrupOlusturDialog::ciz() {
    sayac_->setText(QStringLiteral("Üyeler (%1 seçili)").arg(secili_.size()));
    hataEtiketi_->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
    if (pencere_)
        pencere_->mesgulAyarla(kaydediliyor_);
}

QCoro::Task<> GrupOlusturDialog::kaydet() {
    if (kaydediliyor_)
        co_return;
    const QString ad = ad_->metin().trimmed();
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Grup adı girin.");
        ciz();
        co_return;
    }
    if (secili_.isEmpty()) {
        hata_ = QStringLiteral("En az bir üye seçin.");
        ciz();
        co_return;
    }
    QPointer<GrupOlusturDialog> ben(this);
    kaydediliyor_ = true;
    hata_.clear();
    ciz();
    auto *akis = static_cast<TeamsSohbetAkisi *>(akis_);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    const QList<qint64> uyeler = secili_;
    Json idler = Json::array();
    for (qint64 i : uyeler)
        idler.push_back(i);
    Json govde{{"name", ad.toStdString()}, {"member_ids", idler}};
    TeamsSohbetAkisi::Gonderim gonderim = [depo, ad, uyeler](QString kimlik) {
        return depo->createGroup(ad, uyeler, std::move(kimlik));
    };
    QCoro::Task<TeamsAdimi<TeamsConversation>> adim = teamsYaz(*akis, std::move(govde), std::move(gonderim));
    const auto [grup, durumHatasi] = co_await adim;
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    if (grup) {
        if (pencere_)
            pencere_->bitir(QVariant::fromValue(*grup));
        co_return;
    }
    if (durumHatasi)
        hata_ = *durumHatasi;
    else if (akis->asama() == YazmaAsamasi::belirsiz)
        hata_ = QStringLiteral(
            "Grubun oluşturulup oluşturulmadığı belli değil. Aynı ad ve üyelerle “Oluştur” aynı "
            "numarayla yeniden dener; ikinci bir grup oluşmaz.");
    else if (akis->hata())
        hata_ = hataMetni(*akis->hata());
    ciz();
}

} // namespace tarvix::teams
