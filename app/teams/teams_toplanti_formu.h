#pragma once

#include "app/teams/teams_olusturma_formu.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_saat.h"
#include "app/teams/teams_workspace_models.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

class QLabel;
class QPlainTextEdit;

namespace tarvix {
class BelirsizBant;
class DpxDugme;
class DpxFormPenceresi;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
template <class T> class DpxSecici;
} // namespace tarvix

namespace tarvix::teams {

class TeamsKisiSecici;
class TeamsHata;

// The day and the two times of a meeting as the form holds them, and whether the member set the
// end by hand (then a new start leaves it alone).
struct ToplantiSaatleri {
    QDate gun;
    QTime bas, bit;
    bool bitisElle = false;
};

// A new meeting proposed an hour ahead: that hour at :00 to the next one (23:00 gives 00:00).
ToplantiSaatleri planAcilisi(const QDateTime &simdi);
// An edited meeting's day and times; a start that cannot be read gives a new meeting's times
// (okundu false), an end that cannot be read the start plus an hour.
ToplantiSaatleri duzenlemeAcilisi(const TeamsMeetingDetail &toplanti, const QDateTime &simdi,
                                  bool *okundu = nullptr);
// The same minute an hour later, past midnight to the next day's hour.
QTime birSaatSonra(const QTime &saat);
// The day at the time, in local time (a time the clock skips read forward, yerelAn).
QDateTime birlestir(const QDate &gun, const QTime &saat);

struct ToplantiAraligi {
    QDateTime bas, bit;
};
// The start and the end to send: an end the clock shows before the start is on the next day at
// that time on the clock; equal times (a day long), and an end that is not after a start the
// clock skipped, are refused with the text to show.
std::variant<ToplantiAraligi, QString> toplantiAraligi(const ToplantiSaatleri &saatler);

QString tarihYaz(const QDate &gun); // 05.03.2026
QString saatYaz(const QTime &saat); // 09:05

// The meeting form in the kit's window: a new meeting (on the write flow with the workspace's
// pending file, one request id while the input stays the same, never resent by itself) or an
// edit of one. It asks before typed input is dropped.
class ToplantiFormu : public TeamsOlusturmaFormu<TeamsMeetingDetail> {
    Q_OBJECT
public:
    ToplantiFormu(Kapsayici &kapsayici, std::optional<TeamsMeetingDetail> mevcut,
                  std::optional<qint64> projeId, TeamsSaat saat, QWidget *ust = nullptr);
    ~ToplantiFormu() override;

    QString pencereBasligi() const;
    QString birincilEtiket() const override;
    bool duzenleme() const { return mevcut_.has_value(); }
    bool kirli() const override;

    QCoro::Task<> kaydet() override;
    QCoro::Task<> gunSec();
    QCoro::Task<> saatSec(bool bitis);
    // As the pickers set them.
    void gunAyarla(const QDate &gun);
    void basAyarla(const QTime &saat);
    void bitAyarla(const QTime &saat);
    void projeSec(qint64 id);
    void davetAyarla(bool davet);

    const ToplantiSaatleri &saatler() const { return saatler_; }
    qint64 proje() const { return proje_; }
    bool davet() const { return davet_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    DpxGirdi *baslik() const { return baslik_; }
    DpxGirdi *baglanti() const { return baglanti_; }
    QPlainTextEdit *gundem() const { return gundem_; }
    DpxOnayKutusu *davetKutusu() const { return davetKutusu_; }
    DpxSecici<qint64> *projeSecici() const { return projeSecici_; }
    DpxDugme *tekrarDugmesi() const;
    DpxDugme *kaydedildiDugmesi() const;

private:
    void ciz() override;
    void bootstrapGeldi();
    QStringList degerler() const;
    TeamsMeetingInput girdi(const ToplantiAraligi &aralik) const;
    void bekleyeniAl();

    std::optional<TeamsMeetingDetail> mevcut_;
    TeamsSaat saat_;
    TeamsBootstrapSaglayici::Izleme izleme_;
    ToplantiSaatleri saatler_;
    qint64 proje_ = 0;
    bool davet_ = true;
    QStringList acilis_;
    QSet<qint64> oncekiIdler_;

    DpxGirdi *baslik_ = nullptr;
    DpxGirdi *baglanti_ = nullptr;
    QPlainTextEdit *gundem_ = nullptr;
    DpxDugme *gunDugmesi_ = nullptr;
    DpxDugme *basDugmesi_ = nullptr;
    DpxDugme *bitDugmesi_ = nullptr;
    DpxSecici<qint64> *projeSecici_ = nullptr;
    DpxOnayKutusu *davetKutusu_ = nullptr;
    QLabel *katilimciEtiketi_ = nullptr;
};

// Plans a meeting (with the project chosen, when given): the created meeting, none when the form
// was cancelled or the member counted an open create as stored.
QCoro::Task<std::optional<TeamsMeetingDetail>> toplantiPlanla(QWidget *baglam, Kapsayici &kapsayici,
                                                              std::optional<qint64> projeId = std::nullopt,
                                                              TeamsSaat saat = varsayilanTeamsSaati());
// Edits the meeting: the updated one, none when cancelled.
QCoro::Task<std::optional<TeamsMeetingDetail>> toplantiDuzenle(QWidget *baglam, Kapsayici &kapsayici,
                                                               TeamsMeetingDetail toplanti,
                                                               TeamsSaat saat = varsayilanTeamsSaati());

} // namespace tarvix::teams
