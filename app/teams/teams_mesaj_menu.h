#pragma once

#include "app/kit/ikon.h"
#include "app/kit/mesaj_kutusu.h"
#include "app/teams/teams_models.h"
#include "app/teams/teams_provider.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QButtonGroup;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {
class DpxDugme;
class DpxGirdi;
class Kapsayici;
} // namespace tarvix

// A message's menu and what its entries do: reply, forward, pin, copy, edit, delete, report,
// block; the report dialog and the forward dialog.
namespace tarvix::teams {

class TeamsSohbet;

// One entry of the message menu; a divider has no key.
struct MesajMenuOgesi {
    QString anahtar;
    QString etiket;
    Ikon simge{};
    bool tehlike = false;
};

// The entries for a message by ownership ("yanitla", "ilet", "sabitle", "kopyala", "duzenle",
// "sil", a divider, "bildir", "engelle"); none for a system message.
QList<MesajMenuOgesi> mesajMenuOgeleri(const TeamsMessage &mesaj, qint64 benim, const QString &gonderenAdi);

// Shows the menu at the screen position and carries out the chosen entry.
QCoro::Task<> mesajMenusuAc(QPointer<TeamsSohbet> sohbet, TeamsMessage mesaj, QPoint konum);
// Carries out one entry for a message of the view (the menu's choice).
QCoro::Task<> mesajEylemi(QPointer<TeamsSohbet> sohbet, TeamsMessage mesaj, QString anahtar);

// The report reasons: key and label, "uygunsuz" chosen first.
const QList<std::pair<QString, QString>> &bildirmeNedenleri();

// "Mesajı bildir", the body of an editor window: the reasons and an optional note; the window's
// "Bildir" ends it with {reason, note}.
class BildirDialog : public QWidget {
    Q_OBJECT
public:
    explicit BildirDialog(QWidget *ust = nullptr);
    QString neden() const;
    QString not_() const;
    QPlainTextEdit *aciklama() const { return aciklama_; }
    QButtonGroup *nedenler() const { return nedenler_; }
    // Another reason picked or a note typed: what a close would drop.
    bool kirli() const;

private:
    QButtonGroup *nedenler_ = nullptr;
    QPlainTextEdit *aciklama_ = nullptr;
};

// "Mesajı ilet": groups, upcoming meetings and colleagues of the bootstrap but the open
// conversation, searchable, at most 10 chosen; closes with the server's forwarded count.
class IletDialog : public MesajKutusu {
    Q_OBJECT
public:
    static constexpr int kEnFazla = 10;
    IletDialog(Kapsayici &kapsayici, qint64 sohbetId, TeamsMessage mesaj, QWidget *ust = nullptr);

    // Toggles a target; false (and the limit's text) when an eleventh is refused.
    bool sec(bool kisi, qint64 id, bool secildi);
    int toplam() const { return int(sohbetler_.size() + kisiler_.size()); }
    const QList<qint64> &seciliSohbetler() const { return sohbetler_; }
    const QList<qint64> &seciliKisiler() const { return kisiler_; }
    QString hataMetni() const { return hata_; }
    DpxGirdi *arama() const { return arama_; }
    DpxDugme *gonderDugmesi() const { return gonder_; }
    // The rows shown now, "g<id>", "m<conversation id>", "k<id>", in order.
    QStringList satirlar() const { return satirlar_; }
    QCoro::Task<> gonder();

private:
    void ciz();
    void dugmeleriCiz();

    Kapsayici &kapsayici_;
    qint64 sohbetId_;
    TeamsMessage mesaj_;
    TeamsBootstrapSaglayici::Izleme izleme_;
    QList<qint64> sohbetler_, kisiler_;
    QString sorgu_, hata_;
    bool gonderiliyor_ = false;
    DpxGirdi *arama_ = nullptr;
    QWidget *kutu_ = nullptr;
    QVBoxLayout *kutuDizisi_ = nullptr;
    QWidget *hataEtiketi_ = nullptr;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *gonder_ = nullptr;
    QStringList satirlar_;
};

// Opens the forward dialog; the forwarded count, none when closed without forwarding.
QCoro::Task<std::optional<qint64>> mesajIlet(QWidget *baglam, Kapsayici &kapsayici, qint64 sohbetId,
                                             TeamsMessage mesaj);

} // namespace tarvix::teams
