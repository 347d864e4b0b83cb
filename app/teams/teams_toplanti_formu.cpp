/*
 * Builds the form that plans a new meeting or edits an existing one, and sends the result. Texts
 * live in the widgets, while the day, times, project and invitation live in members; a setter
 * changes its member and calls ciz(), which puts the values back on screen. kaydet() checks the
 * title and the times, then awaits updateMeeting() for an edit or passes a body and a sender to
 * olustur() for a create. A create runs on akis_, whose read-back looks for the meeting among
 * those the workspace did not list before the send. The free functions at the top hold the clock
 * arithmetic and take the present time as an argument.
 */
#include "app/teams/teams_toplanti_formu.h"

#include "app/core/tema.h"
#include "app/core/yerel_an.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_ogeler.h"

#include <nlohmann/json.hpp>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvix::teams {

using namespace Tema::Palet;

namespace {

// In pixels. Project names are elided to this less 60, and the window may be as wide as this plus
// 48, so 400 and 508.
constexpr int kToplantiFormGenisligi = 460;

// Shown when a send from this form ends without a known outcome.
const QString kToplantiBelirsiz = QStringLiteral(
    "Toplantının kaydedilip kaydedilmediği belli değil: sunucunun yanıtı alınamadı ve listede henüz "
    "görünmüyor. Toplantı yine de oluşmuş olabilir. “Tekrar dene” aynı isteği aynı numarayla gönderir, "
    "ikinci bir toplantı oluşmaz; toplantıyı başka yerde gördüyseniz “Kaydedildi say”.");
// Takes the place of the text above when the open create was restored by bekleyeniAl() and not
// sent from this form.
const QString kToplantiGeriYuklendi = QStringLiteral(
    "Daha önce planlanan bir toplantının sonucu belirsiz kalmıştı; listede görünmüyor. Toplantı yine "
    "de oluşmuş olabilir. “Tekrar dene” aynı isteği aynı numarayla gönderir; toplantıyı gördüyseniz "
    "“Kaydedildi say”.");

// The input of a create as its pending record holds it (its body), to send it again.
TeamsMeetingInput girdiGovdeden(const Json &g) {
    // The inverse of TeamsMeetingInput::toJson(), with the same keys. A key that is missing or of
    // another type leaves its field empty or at its default and does not throw, so the other
    // fields are still read.
    TeamsMeetingInput i;
    auto metin = [&g](const char *k) {
        const auto it = g.find(k);
        return it != g.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    i.title = metin("title");
    // The text has no offset, and Qt::ISODate reads such a text as local time, which is how fmt()
    // wrote it. An empty or unreadable text gives an invalid QDateTime, which bekleyeniAl() checks
    // for.
    i.startsAt = QDateTime::fromString(metin("starts_at"), Qt::ISODate);
    i.endsAt = QDateTime::fromString(metin("ends_at"), Qt::ISODate);
    i.meetingUrl = metin("meeting_url");
    i.description = metin("description");
    if (const auto it = g.find("project_id"); it != g.end() && it->is_number_integer())
        i.projectId = it->get<qint64>();
    if (const auto it = g.find("invite_project_members"); it != g.end() && it->is_boolean())
        i.inviteProjectMembers = it->get<bool>();
    // An entry that is not an integer is skipped and the remaining ids are kept.
    if (const auto it = g.find("participant_ids"); it != g.end() && it->is_array())
        for (const Json &x : *it)
            if (x.is_number_integer())
                i.participantIds << x.get<qint64>();
    return i;
}

// The read-back of an open create: a meeting of the bootstrap that was not there before, of the
// sent title and start, read whole.
QCoro::Task<std::optional<TeamsMeetingDetail>> toplantiyiBul(TeamsRepository *depo, QSet<qint64> onceki,
                                                             QString baslik, QDateTime bas) {
    // The set, the title and the start are taken by value: they are used after this co_await, when
    // a caller's temporaries would be gone.
    const TeamsBootstrap b = co_await depo->bootstrap();
    for (const TeamsMeeting &m : b.meetings) {
        // A meeting known before the send cannot be the one it created, even with the same title
        // and start. The listed title is trimmed because girdi() trimmed the sent one.
        if (onceki.contains(m.id) || m.title.trimmed() != baslik)
            continue;
        // The starts are compared as moments, so the same moment written in another zone matches.
        // A start that cannot be read matches nothing.
        const std::optional<QDateTime> z = teamsParseDate(m.startsAt);
        if (z && *z == bas) {
            const qint64 id = m.id;
            TeamsMeetingDetail d = co_await depo->meetingDetail(id);
            co_return d;
        }
    }
    // No match means that the list does not show the meeting; it does not prove that the create
    // failed.
    co_return std::nullopt;
}

QLabel *etiket(const QString &metin, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, 12, QFont::DemiBold, gri700, ust);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

ToplantiSaatleri planAcilisi(const QDateTime &simdi) {
    // The hour is added before the day is taken, so the day follows it past midnight: 23:40 on 5
    // March gives 00:40 on 6 March, and the proposal is 00:00 to 01:00 on the 6th. At 22:10 it is
    // 23:00 to 00:00, with the day staying that of the start.
    const QDateTime an = simdi.addSecs(3600);
    ToplantiSaatleri s;
    s.gun = an.date();
    s.bas = QTime(an.time().hour(), 0);
    s.bit = QTime((an.time().hour() + 1) % 24, 0);
    // The end was not chosen by the member, so basAyarla() may move it along with the start.
    s.bitisElle = false;
    return s;
}

ToplantiSaatleri duzenlemeAcilisi(const TeamsMeetingDetail &toplanti, const QDateTime &simdi, bool *okundu) {
    const std::optional<QDateTime> bas = teamsParseDate(toplanti.startsAt);
    // Tells the caller that the times below are a proposal and not the meeting's own; the
    // constructor turns this into an error text.
    if (okundu)
        *okundu = bas.has_value();
    if (!bas)
        return planAcilisi(simdi);
    ToplantiSaatleri s;
    s.gun = bas->date();
    s.bas = QTime(bas->time().hour(), bas->time().minute());
    // The end's date is not kept. A meeting from 22:00 to 01:00 gives an end of 01:00, and
    // toplantiAraligi() puts it on the next day again because it is before the start on the clock.
    if (const std::optional<QDateTime> bit = teamsParseDate(toplanti.endsAt))
        s.bit = QTime(bit->time().hour(), bit->time().minute());
    else
        s.bit = birSaatSonra(s.bas);
    // The end counts as set by hand, so moving the start of an existing meeting does not change
    // when it ends.
    s.bitisElle = true;
    return s;
}

// Works on the clock alone: 23:45 gives 00:45 and the day is not reported. toplantiAraligi() finds
// the day from the order of the two times.
QTime birSaatSonra(const QTime &saat) {
    return QTime((saat.hour() + 1) % 24, saat.minute());
}

QDateTime birlestir(const QDate &gun, const QTime &saat) {
    return yerelAn(gun, QTime(saat.hour(), saat.minute()));
}

// With the day 5 March, 22:00 to 01:30 gives 5 March 22:00 to 6 March 01:30, and 09:00 to 10:00
// stays on the 5th. The caller gets either the range or the text to show, and in a returned range
// the end is strictly later than the start.
std::variant<ToplantiAraligi, QString> toplantiAraligi(const ToplantiSaatleri &saatler) {
    // Seconds are dropped before the comparison; otherwise two times that both show as 10:00 could
    // pass as different.
    const QTime basSaati(saatler.bas.hour(), saatler.bas.minute());
    const QTime bitSaati(saatler.bit.hour(), saatler.bit.minute());
    const QString hata = QStringLiteral("Bitiş saati başlangıçtan sonra olmalı.");
    // Equal times would be a whole day.
    if (bitSaati == basSaati)
        return hata;
    const QDateTime bas = birlestir(saatler.gun, basSaati);
    // An end the clock shows before the start is the next day's, at that time on the clock: the
    // night the clock changes is an hour shorter or longer, never an hour off.
    const QDateTime bit = birlestir(bitSaati < basSaati ? saatler.gun.addDays(1) : saatler.gun, bitSaati);
    // A start the clock skipped is read forward, and may pass an end set in the skipped hour.
    if (bit <= bas)
        return hata;
    return ToplantiAraligi{bas, bit};
}

QString tarihYaz(const QDate &gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

QString saatYaz(const QTime &saat) {
    return saat.toString(QStringLiteral("HH:mm"));
}

// The order of the steps matters: the widgets are built, a pending create is loaded into them, the
// opening values are noted, and last bootstrapGeldi() fills the lists from what is already loaded.
// For an edit the project, invitation and people widgets are not built and their pointers stay
// null, so code that uses them must check first.
ToplantiFormu::ToplantiFormu(Kapsayici &kapsayici, std::optional<TeamsMeetingDetail> mevcut,
                             std::optional<qint64> projeId, TeamsSaat saat, QWidget *ust)
    : TeamsOlusturmaFormu(kapsayici, kToplantiBelirsiz, ust), mevcut_(std::move(mevcut)),
      saat_(std::move(saat)), izleme_(teamsBootstrapProvider(kapsayici).izle()) {
    setObjectName(QStringLiteral("toplantiFormu"));
    setMinimumWidth(kToplantiFormGenisligi);
    // The clock can be supplied by the caller; without one the system's is used. gunSec() follows
    // the same rule.
    const QDateTime simdi = saat_.simdi ? saat_.simdi() : QDateTime::currentDateTime();
    bool okundu = true;
    saatler_ = mevcut_ ? duzenlemeAcilisi(*mevcut_, simdi, &okundu) : planAcilisi(simdi);
    // In proje_ a 0 stands for no project, which is also the id of the “Proje yok” entry; girdi()
    // turns it into an absent projectId.
    proje_ = projeId.value_or(0);

    auto *d = dpxDikeyDuzen(this, 6);
    d->addWidget(bantKur(QStringLiteral("toplantiBelirsiz")));

    d->addWidget(etiket(QStringLiteral("Başlık"), this));
    baslik_ = new DpxGirdi({.metin = mevcut_ ? mevcut_->title : QString(), .otomatikOdak = true}, this);
    baslik_->setObjectName(QStringLiteral("baslik"));
    baslik_->alan()->setMaxLength(150);
    d->addWidget(baslik_);

    auto *saatSatiri = dpxYatayDuzen(nullptr, 6);
    // The buttons start a coroutine and drop its Task. A QCoro task starts at once and runs on
    // without its Task object, so the click handler has nothing to await.
    gunDugmesi_ = new DpxDugme({.simge = Ikon{0xf133},
                                .eylem =
                                    [this] {
                                        gunSec();
                                    }},
                               this);
    gunDugmesi_->setObjectName(QStringLiteral("gun"));
    basDugmesi_ = new DpxDugme({.simge = Ikon{0xf017},
                                .eylem =
                                    [this] {
                                        saatSec(false);
                                    }},
                               this);
    basDugmesi_->setObjectName(QStringLiteral("bas"));
    bitDugmesi_ = new DpxDugme({.eylem =
                                    [this] {
                                        saatSec(true);
                                    }},
                               this);
    bitDugmesi_->setObjectName(QStringLiteral("bit"));
    saatSatiri->addWidget(gunDugmesi_);
    saatSatiri->addWidget(basDugmesi_);
    saatSatiri->addWidget(dpxPikselEtiketi(QStringLiteral("–"), 14, QFont::Normal, gri600, this));
    saatSatiri->addWidget(bitDugmesi_);
    saatSatiri->addStretch(1);
    d->addLayout(saatSatiri);

    d->addWidget(etiket(QStringLiteral("Toplantı bağlantısı (isteğe bağlı)"), this));
    baglanti_ = new DpxGirdi({.metin = mevcut_ ? mevcut_->meetingUrl.value_or(QString()) : QString(),
                              .ipucu = QStringLiteral("https://meet.google.com/…")},
                             this);
    baglanti_->setObjectName(QStringLiteral("baglanti"));
    d->addWidget(baglanti_);

    d->addWidget(etiket(QStringLiteral("Gündem (isteğe bağlı)"), this));
    gundem_ = new QPlainTextEdit(this);
    gundem_->setObjectName(QStringLiteral("gundem"));
    gundem_->setPlainText(mevcut_ ? mevcut_->description.value_or(QString()) : QString());
    // The agenda box is between two and five text lines high, plus 16 pixels: with a line spacing
    // of 15 that is 46 to 91.
    const int satir = QFontMetrics(gundem_->font()).lineSpacing();
    gundem_->setMinimumHeight(satir * 2 + 16);
    gundem_->setMaximumHeight(satir * 5 + 16);
    d->addWidget(gundem_);

    // An edit sends neither project nor participants (see kaydet()), so it offers no widgets for
    // them.
    if (!mevcut_) {
        d->addWidget(etiket(QStringLiteral("Proje (isteğe bağlı)"), this));
        projeSecici_ = new DpxSecici<qint64>(
            proje_, {}, [this](const qint64 &id) { projeSec(id); }, this);
        projeSecici_->setObjectName(QStringLiteral("proje"));
        d->addWidget(projeSecici_);
        davetKutusu_ = new DpxOnayKutusu(
            davet_, QStringLiteral("Proje üyelerini davet et"), {}, [this](bool v) { davetAyarla(v); }, this);
        davetKutusu_->setObjectName(QStringLiteral("davet"));
        d->addWidget(davetKutusu_);
        katilimciEtiketi_ = etiket(QString(), this);
        katilimciEtiketi_->setObjectName(QStringLiteral("katilimciSayisi"));
        d->addWidget(katilimciEtiketi_);
        kisiYeri_ = new QWidget(this);
        // A fixed height keeps the form from jumping when the loading text gives way to the list
        // of people.
        kisiYeri_->setFixedHeight(230);
        new QVBoxLayout(kisiYeri_);
        kisiYeri_->layout()->setContentsMargins(0, 0, 0, 0);
        yukleniyor_ =
            dpxPikselEtiketi(QStringLiteral("Kişiler yükleniyor…"), 12, QFont::Normal, gri500, kisiYeri_);
        kisiYeri_->layout()->addWidget(yukleniyor_);
        d->addWidget(kisiYeri_);
    }

    hataEtiketi_ = formHataEtiketi(this);
    d->addWidget(hataEtiketi_);
    // The times on screen are then proposed ones. Without this text the member could save a start
    // that the meeting never had.
    if (mevcut_ && !okundu)
        hata_ = QStringLiteral("Toplantının başlangıç zamanı okunamadı; günü ve saatleri yeniden seçin.");

    if (!mevcut_) {
        TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
        // The read-back can be asked for after the form is gone, and both the sent body and the
        // known ids are reached through the form.
        QPointer<ToplantiFormu> ben(this);
        // Compares with the body that was sent and not with the widgets, which may have been
        // edited since. It throws when there is no body, because an empty result would claim that
        // the meeting was looked for and not found. The request id is not used: the match is by
        // title and start.
        TeamsToplantiAkisi::Sonuclandirma geriOku = [depo, ben](QString) {
            if (!ben || !ben->akis_->govde())
                throw std::runtime_error("no body to compare");
            const TeamsMeetingInput g = girdiGovdeden(*ben->akis_->govde());
            return toplantiyiBul(depo, ben->oncekiIdler_, g.title, g.startsAt);
        };
        akis_ = teamsAkisi<TeamsMeetingDetail>(kapsayici_, QStringLiteral("toplanti:yeni"),
                                               std::move(geriOku), this);
        // Connected before bekleyeniAl(), so a restore that changes the flow's state may already
        // call ciz(). The widgets that ciz() touches must exist by this point.
        connect(akis_, &YazmaAkisiTemeli::degisti, this, [this] { ciz(); });
        bekleyeniAl();
    }

    auto izle = [this] {
        ciz();
    };
    connect(baslik_->alan(), &QLineEdit::textChanged, this, izle);
    connect(baglanti_->alan(), &QLineEdit::textChanged, this, izle);
    if (izleme_.gecerli())
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { bootstrapGeldi(); });
    // Noted after bekleyeniAl(), so restored values count as opening values and not as edits.
    acilis_ = degerler();
    bootstrapGeldi();
}

ToplantiFormu::~ToplantiFormu() = default;

void ToplantiFormu::bekleyeniAl() {
    auto *akis = akis_;
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    // The sender is rebuilt from the stored body. It captures the repository and the decoded input
    // but not the form, so it does not depend on the form staying alive.
    const bool alindi = akis->bekleyeniGeriYukle([depo](const Json &g) {
        const TeamsMeetingInput girdi = girdiGovdeden(g);
        return TeamsToplantiAkisi::Gonderim(
            [depo, girdi](QString kimlik) { return depo->createMeeting(girdi, std::move(kimlik)); });
    });
    if (!alindi || !akis->govde())
        return;
    // The form shows what was sent, so "Tekrar dene" sends what the member sees.
    const TeamsMeetingInput g = girdiGovdeden(*akis->govde());
    baslik_->setMetin(g.title);
    baglanti_->setMetin(g.meetingUrl);
    gundem_->setPlainText(g.description);
    // Both moments must be readable; otherwise the proposed times stay. The restored end counts as
    // set by hand.
    if (g.startsAt.isValid() && g.endsAt.isValid())
        saatler_ = {g.startsAt.date(), g.startsAt.time(), g.endsAt.time(), true};
    proje_ = g.projectId.value_or(0);
    // Without a project the body always says false (see girdi()), which is not the member's
    // choice. The tick goes back to its default of true, so a project picked later starts with it
    // set.
    davet_ = g.projectId ? g.inviteProjectMembers : true;
    secili_ = g.participantIds;
    bant_->metinAyarla(kToplantiGeriYuklendi);
}

QString ToplantiFormu::pencereBasligi() const {
    return mevcut_ ? QStringLiteral("Toplantıyı düzenle") : QStringLiteral("Toplantı planla");
}

QString ToplantiFormu::birincilEtiket() const {
    return mevcut_ ? QStringLiteral("Kaydet") : QStringLiteral("Planla");
}

// All that the member can change, as one list of texts that kirli() compares with the opening one.
// The texts are taken untrimmed, so an added space counts as a change, and the times count to the
// minute.
QStringList ToplantiFormu::degerler() const {
    QStringList l{baslik_->metin(),        baglanti_->metin(),
                  gundem_->toPlainText(),  tarihYaz(saatler_.gun),
                  saatYaz(saatler_.bas),   saatYaz(saatler_.bit),
                  QString::number(proje_), davet_ ? QStringLiteral("1") : QStringLiteral("0")};
    // The order counts too: 4, 7 differs from 7, 4.
    for (qint64 id : secili_)
        l << QString::number(id);
    return l;
}

// An open create counts as unsaved work even when nothing was typed. A restored one has values
// equal to the opening ones, so the comparison alone would miss it.
bool ToplantiFormu::kirli() const {
    return belirsiz() || degerler() != acilis_;
}

DpxDugme *ToplantiFormu::tekrarDugmesi() const {
    return bant_->dugme(QStringLiteral("tekrarDene"));
}

DpxDugme *ToplantiFormu::kaydedildiDugmesi() const {
    return bant_->dugme(QStringLiteral("kaydedildiSay"));
}

// Runs once on opening and again whenever the watched workspace changes, so it must give a correct
// form with no data, with first data and with refreshed data.
void ToplantiFormu::bootstrapGeldi() {
    const std::optional<TeamsBootstrap> b = izleme_.gecerli() ? izleme_.durum().deger : std::nullopt;
    if (!mevcut_) {
        QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Proje yok")}};
        const QFontMetrics fm(projeSecici_->font());
        // Until the workspace is loaded a preset project is kept, since its absence from the list
        // cannot be judged yet.
        if (b) {
            bool var = proje_ == 0;
            for (const TeamsProject &p : b->projects) {
                ogeler.append({p.id, fm.elidedText(p.name, Qt::ElideRight, kToplantiFormGenisligi - 60)});
                var = var || p.id == proje_;
            }
            // A project preset by its view that the member no longer sees is not sent.
            if (!var)
                proje_ = 0;
        }
        // The entries go in before the value, so that the chosen id has an entry to show.
        projeSecici_->setOgeler(ogeler);
        projeSecici_->setDeger(proje_);
        kisiSeciciKoy(b);
    }
    ciz();
}

void ToplantiFormu::ciz() {
    gunDugmesi_->setEtiket(tarihYaz(saatler_.gun));
    basDugmesi_->setEtiket(saatYaz(saatler_.bas));
    bitDugmesi_->setEtiket(saatYaz(saatler_.bit));
    // The null check on projeSecici_ covers the invitation box and the participant label as well,
    // because the three are created together.
    if (projeSecici_) {
        // Hiding the box does not change davet_, so the earlier tick is back when a project is
        // chosen again.
        davetKutusu_->setVisible(proje_ != 0);
        davetKutusu_->setDeger(davet_);
        katilimciEtiketi_->setText(QStringLiteral("Katılımcılar (%1 seçili)").arg(secili_.size()));
    }
    akisiCiz();
}

// An invalid day is ignored and the old one stays; the redraw happens either way.
void ToplantiFormu::gunAyarla(const QDate &gun) {
    if (gun.isValid())
        saatler_.gun = gun;
    ciz();
}

// While the end is still a proposed one it follows: a new start of 14:30 gives an end of 15:30.
// Once bitisElle is true the end stays, and an end now before the start is read as the next day's.
void ToplantiFormu::basAyarla(const QTime &saat) {
    saatler_.bas = QTime(saat.hour(), saat.minute());
    if (!saatler_.bitisElle)
        saatler_.bit = birSaatSonra(saatler_.bas);
    ciz();
}

void ToplantiFormu::bitAyarla(const QTime &saat) {
    saatler_.bit = QTime(saat.hour(), saat.minute());
    // Stays true for as long as the form is open; no later step clears it.
    saatler_.bitisElle = true;
    ciz();
}

void ToplantiFormu::projeSec(qint64 id) {
    proje_ = id;
    ciz();
}

void ToplantiFormu::davetAyarla(bool davet) {
    davet_ = davet;
    ciz();
}

QCoro::Task<> ToplantiFormu::gunSec() {
    // The form can be destroyed while the picker is open, so members are reached through this
    // pointer after the await.
    QPointer<ToplantiFormu> ben(this);
    const QDate bugun = (saat_.simdi ? saat_.simdi() : QDateTime::currentDateTime()).date();
    // An edited meeting outside the usual years still opens at its own day.
    const QDate enAz = std::min(QDate(bugun.year() - 1, 1, 1), saatler_.gun);
    // With today in 2026 the range is 1 January 2025 to 1 January 2029. A meeting on 10 June 2023
    // moves the lower end to that day, so the opening day always lies within the range.
    const QDate enFazla = std::max(QDate(bugun.year() + 3, 1, 1), saatler_.gun);
    DpxTarihSorusu soru;
    soru.baslangic = saatler_.gun;
    soru.enAz = enAz;
    soru.enFazla = enFazla;
    QWidget *baglam = this;
    const std::optional<QDate> secilen = co_await dpxTarihSor(baglam, soru);
    if (ben && secilen)
        ben->gunAyarla(*secilen);
}

QCoro::Task<> ToplantiFormu::saatSec(bool bitis) {
    QPointer<ToplantiFormu> ben(this);
    const QTime ilk = bitis ? saatler_.bit : saatler_.bas;
    QWidget *baglam = this;
    const QString vazgec = QStringLiteral("Vazgeç");
    const QString sec = QStringLiteral("Seç");
    const std::optional<QTime> secilen = co_await dpxSaatSor(baglam, ilk, 5, vazgec, sec);
    // A cancelled picker changes nothing; in particular it does not mark the end as set by hand.
    if (!ben || !secilen)
        co_return;
    if (bitis)
        ben->bitAyarla(*secilen);
    else
        ben->basAyarla(*secilen);
}

// Expects a range that toplantiAraligi() has accepted and checks nothing itself.
TeamsMeetingInput ToplantiFormu::girdi(const ToplantiAraligi &aralik) const {
    TeamsMeetingInput i;
    i.title = baslik_->metin().trimmed();
    i.startsAt = aralik.bas;
    i.endsAt = aralik.bit;
    i.meetingUrl = baglanti_->metin().trimmed();
    i.description = gundem_->toPlainText().trimmed();
    if (proje_ != 0)
        i.projectId = proje_;
    // davet_ may be true with no project chosen, as it is by default; the input then still says
    // false.
    i.inviteProjectMembers = proje_ != 0 && davet_;
    i.participantIds = secili_;
    return i;
}

QCoro::Task<> ToplantiFormu::kaydet() {
    // Stops a second click while a save or a query of the flow is running. akis_ is null for an
    // edit.
    if (kaydediliyor_ || (akis_ && akis_->sorguluyor()))
        co_return;
    const QString baslik = baslik_->metin().trimmed();
    if (baslik.isEmpty()) {
        hata_ = QStringLiteral("Toplantı başlığı girin.");
        ciz();
        co_return;
    }
    const std::variant<ToplantiAraligi, QString> aralik = toplantiAraligi(saatler_);
    if (const QString *h = std::get_if<QString>(&aralik)) {
        hata_ = *h;
        ciz();
        co_return;
    }
    const ToplantiAraligi a = std::get<ToplantiAraligi>(aralik);
    QPointer<ToplantiFormu> ben(this);
    TeamsRepository *depo = &teamsRepositoryProvider(kapsayici_);
    // Set before the first co_await, so a second call made while this one is suspended returns at
    // the top.
    kaydediliyor_ = true;
    hata_.clear();
    ciz();
    if (mevcut_) {
        // An edit sends these five fields. An emptied link or agenda goes out as an empty text,
        // not left out, so that clearing it is part of the update.
        Json alanlar{{"title", baslik.toStdString()},
                     {"starts_at", TeamsMeetingInput::fmt(a.bas).toStdString()},
                     {"ends_at", TeamsMeetingInput::fmt(a.bit).toStdString()},
                     {"meeting_url", baglanti_->metin().trimmed().toStdString()},
                     {"description", gundem_->toPlainText().trimmed().toStdString()}};
        const qint64 id = mevcut_->id;
        std::optional<TeamsMeetingDetail> sonuc;
        QString hata;
        try {
            sonuc = co_await depo->updateMeeting(id, std::move(alanlar));
        } catch (const std::exception &h) {
            hata = hataMetni(h);
        }
        // The form may have been closed during the update. The error text sits in a local until
        // here, because writing to hata_ in the handler would touch a destroyed form.
        if (!ben)
            co_return;
        kaydediliyor_ = false;
        // Success closes the window with the updated meeting as its result. After a failure the
        // form stays open with its entries and the error, and kaydediliyor_ is already false, so
        // the member can try again.
        if (sonuc && pencere_) {
            pencere_->bitir(QVariant::fromValue(*sonuc));
            co_return;
        }
        hata_ = hata;
        ciz();
        co_return;
    }
    auto *akis = akis_;
    const TeamsMeetingInput g = girdi(a);
    // The known ids are noted only for a fresh send. If an open create did store meeting 42 and
    // the list has since been refreshed, noting the ids again would include 42, and
    // toplantiyiBul() would skip the very meeting it looks for.
    if (akis->asama() != YazmaAsamasi::belirsiz) {
        oncekiIdler_.clear();
        if (const std::optional<TeamsBootstrap> b = izleme_.gecerli() ? izleme_.durum().deger : std::nullopt)
            for (const TeamsMeeting &m : b->meetings)
                oncekiIdler_.insert(m.id);
    }
    // The body and the sender come from the same g, so what the flow holds and what is sent are
    // the same input, even if the member types on meanwhile.
    Json govde = g.toJson();
    TeamsToplantiAkisi::Gonderim gonderim = [depo, g](QString kimlik) {
        return depo->createMeeting(g, std::move(kimlik));
    };
    QCoro::Task<> gorev = olustur(std::move(govde), std::move(gonderim));
    // No member is used after this await, so the check that the form still lives, needed on the
    // edit path, is not needed here.
    co_await gorev;
}

namespace {

// Shared by planning and editing: mevcut decides which of the two the form is, and with it the
// window's title and the button's label.
QCoro::Task<std::optional<TeamsMeetingDetail>> formuAc(QWidget *baglam, Kapsayici &kapsayici,
                                                       std::optional<TeamsMeetingDetail> mevcut,
                                                       std::optional<qint64> projeId, TeamsSaat saat) {
    auto *govde = new ToplantiFormu(kapsayici, std::move(mevcut), projeId, std::move(saat));
    QCoro::Task<std::optional<TeamsMeetingDetail>> acilis =
        teamsFormAc<TeamsMeetingDetail>(baglam, govde,
                                        DpxFormPenceresi::Ayar{.baslik = govde->pencereBasligi(),
                                                               .enFazlaGenislik = kToplantiFormGenisligi + 48,
                                                               .birincilEtiket = govde->birincilEtiket()});
    co_return co_await acilis;
}

} // namespace

QCoro::Task<std::optional<TeamsMeetingDetail>> toplantiPlanla(QWidget *baglam, Kapsayici &kapsayici,
                                                              std::optional<qint64> projeId, TeamsSaat saat) {
    return formuAc(baglam, kapsayici, std::nullopt, projeId, std::move(saat));
}

// No project is passed, because the form has no project choice for an existing meeting.
QCoro::Task<std::optional<TeamsMeetingDetail>> toplantiDuzenle(QWidget *baglam, Kapsayici &kapsayici,
                                                               TeamsMeetingDetail toplanti, TeamsSaat saat) {
    return formuAc(baglam, kapsayici, std::move(toplanti), std::nullopt, std::move(saat));
}

} // namespace tarvix::teams
