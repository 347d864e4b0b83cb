#pragma once

#include "app/teams/teams_models.h"
#include "app/teams/teams_baloncuk.h"
#include "app/teams/teams_saat.h"
#include "app/teams/teams_sohbet_veri.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPlainTextEdit;
class QStackedLayout;
class QVBoxLayout;

namespace tarvix {
class BekleyenYazmalar;
class DpxDugme;
class Kapsayici;
} // namespace tarvix

namespace tarvix::teams {

class SohbetModeli;
class TeamsHata;
class TeamsRepository;
class TeamsSabitCubugu;
class TeamsYanitCubugu;
class TeamsSohbetAkislari;

// One conversation inside the team panel: the header, the pinned bar, the messages (a list view
// that lays out only the rows on screen), the upload line, the reply or edit bar, the open-send
// strip and the composer. It polls the newest page every 3 s, loads older pages at the top, and
// sends each message and file exactly once: a send whose answer was lost stays in the composer
// with a warning until the next poll shows it, "Tekrar dene" sends it again under the same
// request id, or "Kaydedildi say". Every continuation after a wait first checks that the view
// still exists.
class TeamsSohbet : public QWidget {
    Q_OBJECT
public:
    TeamsSohbet(Kapsayici &kapsayici, TeamsHedef hedef, qint64 benim, QMap<qint64, QString> adlar,
                std::function<void()> geri, TeamsSaat saat = varsayilanTeamsSaati(), QWidget *ust = nullptr);
    ~TeamsSohbet() override;

    const TeamsHedef &hedef() const { return hedef_; }
    Kapsayici &kapsayici() const { return kapsayici_; }
    TeamsRepository &depo() const { return depo_; }
    qint64 benim() const { return benim_; }

    // The operations of the view (the bubble, the menu and the keys call them).
    QCoro::Task<> yukle();
    QCoro::Task<> yenile();
    QCoro::Task<> eskileriYukle();
    QCoro::Task<> mesajaGit(qint64 mesajId);
    QCoro::Task<> durumYokla();
    QCoro::Task<> sabitleriYukle();
    QCoro::Task<> engellileriYukle();
    QCoro::Task<> gonder();
    QCoro::Task<> dosyaGonder(QString ad, QByteArray icerik);
    QCoro::Task<> dosyaSec();
    QCoro::Task<> mesajMenusu(TeamsMessage mesaj, QPoint konum);
    void yanitla(const TeamsMessage &mesaj);
    void duzenle(const TeamsMessage &mesaj);
    void yanitVazgec();
    void mesajDegistir(const TeamsMessage &mesaj);
    void mesajSil(qint64 mesajId);
    void engelle(qint64 kullaniciId);
    TeamsMessage kopya(const TeamsMessage &mesaj, std::optional<QString> body = std::nullopt,
                       std::optional<QString> editedAt = std::nullopt,
                       std::optional<QString> pinnedAt = std::nullopt,
                       std::optional<bool> sabit = std::nullopt) const;
    void yaziyorSinyali();
    void asagiKaydir(bool animasyonlu = true);
    // Whether the header offers its back action (the wide panel hides it for a lone item).
    void geriGoster(bool goster);
    void sabiteGit();
    QString ad(std::optional<qint64> id) const;

    // What tests read.
    const QList<TeamsMessage> &mesajlar() const { return mesajlar_; }
    const QList<SohbetOgesi> &ogeler() const { return ogeler_; }
    bool yukleniyor() const { return yukleniyor_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool basaUlasildi() const { return basaUlasildi_; }
    bool gonderiliyor() const { return gonderiliyor_; }
    int yuklemeler() const { return yuklemeler_; }
    int yoklamaSayisi() const { return yoklamaSayisi_; }
    const std::optional<TeamsMessage> &yanitHedefi() const { return yanit_; }
    const std::optional<TeamsMessage> &duzenlemeHedefi() const { return duzenleme_; }
    const QList<TeamsPinned> &sabitler() const { return sabitler_; }
    int sabitIndeksi() const { return sabitIndeks_; }
    std::optional<qint64> vurgulu() const { return vurgulu_; }
    const QSet<qint64> &engelliler() const { return engelliler_; }
    const TeamsConvState &okumaDurumu() const { return durum_; }
    QPlainTextEdit *yazici() const { return yazici_; }
    QListView *liste() const { return liste_; }
    DpxDugme *gonderDugmesi() const { return gonder_; }
    // The open sends' strip; null until a send is first open.
    QWidget *belirsizSeridi() const { return belirsizSerit_; }
    TeamsSohbetAkislari &akislar() const { return *akislar_; }
    // The list row of a message, -1 when it is not shown.
    int satir(qint64 mesajId) const;
    // The picture of an image attachment, once read (kept by address).
    ResimDurumu resimDurumu(const QString &adres) const;
    QImage resim(const QString &adres) const;

Q_SIGNALS:
    void degisti();
    // The member's read of the conversation reached the server (its first page, or new messages
    // of others that came while it was open).
    void okundu();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void arayuzKur();
    void surukleKatmaniKur();
    void belirsizSeridiKur();
    void yanitCubuguKur();
    void yerineKoy(QWidget *parca, QWidget *altindaki);
    // Measures the rows an opening left at an estimate, a few a turn.
    void tahminleriOlc();
    void listeyiKur(const QList<TeamsMessage> &yeni);
    void ciz();
    void govdeyiCiz();
    void ustCubuguCiz();
    void yaziciyiCiz();
    void belirsiziCiz();
    void altBasligiCiz();
    void yoklamayiBaslat();
    bool enAltta() const;
    // Runs a change of row heights keeping the message at the top of the view at its pixel row.
    void capayiKoru(const std::function<void()> &degisiklik);
    void resimIste(const TeamsMessage &m);
    QCoro::Task<> dosyalariGonder(QStringList yollar);
    QCoro::Task<> mesajGonder(QString metin);
    QCoro::Task<> duzenlemeGonder(QString metin);
    void gonderildi(const TeamsMessage &m, const QString &metin);
    void yoklamadaKapat(const QList<TeamsMessage> &yeniler);
    QString yaziciMetni() const;
    void yaziciBoyu();
    void yaziciyiBosalt();

    Kapsayici &kapsayici_;
    TeamsRepository &depo_;
    TeamsHedef hedef_;
    qint64 benim_;
    QMap<qint64, QString> adlar_;
    std::function<void()> geri_;
    TeamsSaat saat_;

    QList<TeamsMessage> mesajlar_;
    QList<SohbetOgesi> ogeler_;
    bool yukleniyor_ = true;
    std::optional<QString> hata_;
    bool eskiYukleniyor_ = false;
    bool basaUlasildi_ = false;
    bool gonderiliyor_ = false;
    int yuklemeler_ = 0;
    bool surukleniyor_ = false;
    int yoklamaSayisi_ = 0;
    std::function<void()> yoklamaDurdur_;
    TeamsConvState durum_;
    std::optional<qint64> sonYaziyor_;
    QSet<qint64> engelliler_;
    std::optional<TeamsMessage> yanit_, duzenleme_;
    QList<TeamsPinned> sabitler_;
    int sabitIndeks_ = 0;
    std::optional<qint64> vurgulu_;
    std::function<void()> vurguDurdur_;
    bool icDegisiklik_ = false; // the view itself fills or empties the composer
    bool altaYapisik_ = true;   // the reader is at the newest message
    struct ResimKaydi {
        ResimDurumu durum = ResimDurumu::yukleniyor;
        QImage resim;
    };
    QHash<QString, ResimKaydi> resimler_;
    std::unique_ptr<TeamsSohbetAkislari> akislar_;

    QLabel *altBaslik_ = nullptr;
    QWidget *geriDugmesi_ = nullptr;
    TeamsSabitCubugu *sabitCubugu_ = nullptr;
    QStackedLayout *govde_ = nullptr;
    QWidget *yukleniyorSayfasi_ = nullptr;
    QWidget *hataSayfasi_ = nullptr;
    QWidget *bosSayfasi_ = nullptr;
    QListView *liste_ = nullptr;
    SohbetModeli *model_ = nullptr;
    QWidget *yuklemeCizgisi_ = nullptr;
    TeamsYanitCubugu *yanitCubugu_ = nullptr;
    QWidget *belirsizSerit_ = nullptr;
    QLabel *belirsizMetni_ = nullptr;
    QPlainTextEdit *yazici_ = nullptr;
    DpxDugme *gonder_ = nullptr;
    QWidget *yazmaSatiri_ = nullptr;
    QWidget *ekDugmesi_ = nullptr;
    QWidget *surukleKatmani_ = nullptr;
    int uzerindeSatir_ = -1;

    friend class SohbetModeli;
    friend class SohbetCizici;
};

} // namespace tarvix::teams
