#pragma once

#include "app/kit/ikon.h"
#include "app/teams/teams_saat.h"
#include "app/teams/teams_sohbet_veri.h"
#include "app/teams/teams_workspace_models.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {
class DpxDugme;
class Kapsayici;
} // namespace tarvix

namespace tarvix::teams {

// A meeting link as it opens: one with a scheme ("name://") unchanged, any other with "https://"
// in front.
QString tamUrl(const QString &baglanti);
// The chat target of the meeting's own conversation.
TeamsHedef sohbetHedefi(const TeamsMeetingDetail &toplanti);
// Past once its end (its start without one) lies before simdi; a time that cannot be read is not.
bool toplantiGecti(const std::optional<QString> &startsAt, const std::optional<QString> &endsAt,
                   const QDateTime &simdi);

// An information line: a small grey icon and the text.
class Bilgi : public QWidget {
    Q_OBJECT
public:
    Bilgi(Ikon simge, const QString &metin, QWidget *ust = nullptr);
};

// An answer: filled in its colour while it is the given one (a press does nothing), else
// outlined, running the action or disabled without one.
class YanitDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    YanitDugmesi(QString etiket, Ikon simge, QRgb renk, bool secili, std::function<void()> eylem,
                 QWidget *ust = nullptr);
    bool secili() const { return secili_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    Ikon simge_;
    QRgb renk_;
    bool secili_;
};

// The notes and decisions field: borderless, filled, 3 to 8 lines.
class NotAlani : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotAlani(const QString &ipucu, QWidget *ust = nullptr);
    void boyla();

protected:
    void resizeEvent(QResizeEvent *olay) override;
};

// A meeting in the team panel: when and where, the link, the agenda, the member's answer, the
// shared notes and decisions, the participants, and the organizer's edit, invite and cancel.
// Typed notes survive every reload and every other change; only their own save replaces them.
// Unsaved ones stay for the session when the view goes without asking (the panel closed by the
// shell) and come back when the meeting opens again.
class TeamsToplantiGorunumu : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> geri;                       // none: no back button
        std::function<void(const TeamsHedef &)> sohbetAc; // the meeting's conversation
        std::function<void()> kapandi;                    // the meeting was cancelled: leave it
    };
    TeamsToplantiGorunumu(Kapsayici &kapsayici, qint64 toplantiId, qint64 benim, Eylemler eylemler,
                          TeamsSaat saat = varsayilanTeamsSaati(), QWidget *ust = nullptr);
    ~TeamsToplantiGorunumu() override;

    QCoro::Task<> yukle();
    void uygula(const TeamsMeetingDetail &detay, bool notlariDa = false);
    QCoro::Task<> yanitla(QString durum);
    QCoro::Task<> notlariKaydet();
    QCoro::Task<> katilimciCikar(qint64 kullaniciId);
    QCoro::Task<> menu(QString deger);
    void katil();
    void kopyala();
    void sohbeteGit();
    // Unsaved notes: asks before they are dropped; true when the view may go.
    QCoro::Task<bool> ayrilabilir();

    qint64 toplantiId() const { return id_; }
    const std::optional<TeamsMeetingDetail> &detay() const { return detay_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool mesgul() const { return mesgul_; }
    bool kirli() const { return kirli_; }
    NotAlani *notlar() const { return notlar_; }
    NotAlani *kararlar() const { return kararlar_; }
    DpxDugme *kaydetDugmesi() const { return kaydet_; }
    // The header's menu values for the member ("duzenle", "ekle", "iptal"); empty for a plain
    // participant.
    QStringList menuDegerleri() const;
    QWidget *icerik() const { return ust_; }

private:
    QCoro::Task<> islem(std::function<QCoro::Task<TeamsMeetingDetail>()> is, bool notlariDa, QString tamam);
    void kirlilik();
    void ciz();
    void basligiCiz();

    Kapsayici &kapsayici_;
    qint64 id_;
    qint64 benim_;
    Eylemler eylemler_;
    TeamsSaat saat_;
    std::optional<TeamsMeetingDetail> detay_;
    std::optional<QString> hata_;
    bool mesgul_ = false;
    bool kirli_ = false;
    bool birakildi_ = false; // the unsaved notes were given up (left on purpose, cancelled)

    QVBoxLayout *dikey_ = nullptr;
    QWidget *baslik_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QWidget *durum_ = nullptr; // the spinner or the error pane while nothing is shown
    QWidget *kaydirma_ = nullptr;
    QWidget *ust_ = nullptr; // the information, link, agenda and answer
    QVBoxLayout *ustDizi_ = nullptr;
    NotAlani *notlar_ = nullptr;
    NotAlani *kararlar_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
    QWidget *alt_ = nullptr; // the participants
    QVBoxLayout *altDizi_ = nullptr;
};

} // namespace tarvix::teams
