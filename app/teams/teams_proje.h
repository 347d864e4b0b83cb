#pragma once

#include "app/kit/mesaj_kutusu.h"
#include "app/teams/teams_olusturma_formu.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_saat.h"
#include "app/teams/teams_sohbet_veri.h"
#include "app/teams/teams_workspace_models.h"

#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {
class BelirsizBant;
class DpxDugme;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
template <class T> class DpxSecici;
} // namespace tarvix

namespace tarvix::teams {

class TeamsKisiSecici;

// "Yönetici" for a manager, "Üye" for any other role.
QString rolEtiketi(const std::optional<QString> &rol);
// The meetings still to come (an end, or a start without one, not before simdi; an unreadable
// time counts as to come), by the text of their start.
QList<TeamsMeetingShort> yaklasanlar(const QList<TeamsMeetingShort> &toplantilar, const QDateTime &simdi);
// Managers first, then the rest, each by lower-cased name.
QList<TeamsMember> uyeSirasi(const QList<TeamsMember> &uyeler);

// A row of the project view: the leading element in a 30-wide box, the title (bold with unread
// messages), the grey subtitle, the unread badge and the trailing menu. With a tap it has the hand
// pointer and a light highlight under the pointer.
class Kalem : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QWidget *onde = nullptr; // taken over
        QString baslik, alt;
        qint64 okunmamis = 0;
        QWidget *son = nullptr; // taken over
        std::function<void()> dokun;
    };
    explicit Kalem(Ayar ayar, QWidget *ust = nullptr);
    QString baslik() const { return baslik_; }
    QString alt() const { return alt_; }
    bool dokunulur() const { return bool(dokun_); }
    void dokun() const {
        if (dokun_)
            dokun_();
    }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();

    QWidget *onde_;
    QString baslik_, alt_;
    qint64 okunmamis_;
    QWidget *rozet_ = nullptr;
    QWidget *son_;
    std::function<void()> dokun_;
    bool uzerinde_ = false;
};

// A project in the team panel: its sections with their conversations, the meetings to come, the
// members with their roles, and for a manager the rename, ERP link, members and archive. What the
// view offers follows the server's "is_manager" alone.
class TeamsProjeGorunumu : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> geri;                       // none: no back button
        std::function<void(const TeamsHedef &)> sohbetAc; // a section's conversation
        std::function<void(qint64)> toplantiAc;           // a meeting over the project
        std::function<void()> kapandi;                    // archived or left: leave the project
    };
    TeamsProjeGorunumu(Kapsayici &kapsayici, qint64 projeId, qint64 benim, Eylemler eylemler,
                       TeamsSaat saat = varsayilanTeamsSaati(), QWidget *ust = nullptr);
    ~TeamsProjeGorunumu() override;

    QCoro::Task<> yukle();
    QCoro::Task<> menu(QString deger);
    QCoro::Task<> erpDegistir();
    QCoro::Task<> uyeIslem(TeamsMember uye, QString deger);
    QCoro::Task<> toplantiPlanla();

    qint64 projeId() const { return id_; }
    const std::optional<TeamsProjectDetail> &detay() const { return detay_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool mesgul() const { return mesgul_; }
    // The project menu's values for the member.
    QStringList menuDegerleri() const;
    // A member row's menu values ("yonetici" or "uye", then "cikar"); empty without a menu.
    QStringList uyeMenusuDegerleri(const TeamsMember &uye) const;
    QList<Kalem *> kalemler() const;

private:
    QCoro::Task<> islem(std::function<QCoro::Task<TeamsProjectDetail>()> is, QString tamam);
    QCoro::Task<> ayrilVeyaArsivle(bool arsiv);
    void ciz();

    Kapsayici &kapsayici_;
    qint64 id_;
    qint64 benim_;
    Eylemler eylemler_;
    TeamsSaat saat_;
    std::optional<TeamsProjectDetail> detay_;
    std::optional<QString> hata_;
    bool mesgul_ = false;

    QVBoxLayout *dikey_ = nullptr;
    QWidget *icerik_ = nullptr;
};

// "ERP projesi": the rows "Bağlantı yok" (0) and the ERP projects, the current one marked; a row
// closes the box with its id.
class ErpSecDialog : public MesajKutusu {
    Q_OBJECT
public:
    ErpSecDialog(const QList<TeamsErpProject> &projeler, qint64 mevcut, QWidget *ust = nullptr);
    void sec(qint64 id);
};

// "Proje oluştur": the name, an optional ERP project and the members, created once on the write
// flow (an open create keeps the input, reads the lists again and offers only "Tekrar dene" under
// the same id or "Kaydedildi say").
class ProjeOlusturDialog : public TeamsOlusturmaFormu<TeamsProjectDetail> {
    Q_OBJECT
public:
    ProjeOlusturDialog(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~ProjeOlusturDialog() override;

    bool kirli() const override;
    QCoro::Task<> erpYukle();
    QCoro::Task<> kaydet() override;

    DpxGirdi *ad() const { return ad_; }
    void erpSec(qint64 id);
    qint64 erp() const { return erp_; }
    const std::optional<QList<TeamsErpProject>> &erpler() const { return erpler_; }
    bool erpHatasi() const { return erpHatasi_; }
    DpxSecici<qint64> *erpSecici() const { return erpSecici_; }

private:
    void ciz() override;
    QString birincilEtiket() const override;
    void bootstrapGeldi();

    TeamsBootstrapSaglayici::Izleme izleme_;
    std::optional<QList<TeamsErpProject>> erpler_;
    bool erpHatasi_ = false;
    qint64 erp_ = 0;
    QSet<qint64> oncekiIdler_;

    DpxGirdi *ad_ = nullptr;
    QProgressBar *erpIlerleme_ = nullptr;
    DpxSecici<qint64> *erpSecici_ = nullptr;
    QLabel *erpNotu_ = nullptr;
};

// Shows the project dialog: the created project, none when cancelled or counted as stored.
QCoro::Task<std::optional<TeamsProjectDetail>> projeOlustur(QWidget *baglam, Kapsayici &kapsayici);

} // namespace tarvix::teams
