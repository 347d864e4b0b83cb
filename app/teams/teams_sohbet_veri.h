#pragma once

#include "app/teams/teams_models.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What the chat view computes over its messages, without widgets: the target it shows, the merge
// of a poll's page into the held list, the items the list draws, names, ticks and the checks of a
// file before it goes.
namespace tarvix::teams {

// The conversation a chat view shows and how it presents it; built by the panel, a project or a
// meeting, read only by the chat view.
struct TeamsHedef {
    qint64 conversationId = 0;
    QString title;
    bool isGroup = false;
    qint64 avatarId = 0;
    QString subtitle;
    std::optional<QString> favoriteType;
    std::optional<qint64> favoriteId;
};

// The server's page size: a page of fewer messages is the conversation's start.
inline constexpr int kSayfaBoyu = 50;

// What a poll's newest page does to the held list.
struct YoklamaSonucu {
    QList<TeamsMessage> liste;   // the kept messages followed by the new ones
    QList<TeamsMessage> yeniler; // messages above the highest held id, in page order
    bool degisti = false;        // an edit, a pin or a deletion among the held messages
    bool sabitlerDegisti = false;
    bool sabitleriOku = false; // the pins are to be read again
};

// The merge of a poll: messages the page lacks go when the page covers their place (a page below
// 50 covers the whole conversation); a held message takes the page's version when its edit or pin
// time, body or deleted quote changed; the pins are read again on a pin change, a pinned new
// message or every 5th poll (yoklamaSayisi counts this one).
YoklamaSonucu yoklamaBirlestir(const QList<TeamsMessage> &mevcut, const QList<TeamsMessage> &sayfa,
                               int yoklamaSayisi);

// An older page put in front of the list: only its messages below the held oldest id.
QList<TeamsMessage> eskileriEkle(const QList<TeamsMessage> &mevcut, const QList<TeamsMessage> &sayfa);

// The delivery mark of an own message.
MsgReceipt teslimIsareti(qint64 mesajId, const TeamsConvState &durum);

// A copy with the given changes; sabit true pins at pinnedAt or at simdi, false unpins.
TeamsMessage mesajKopyasi(const TeamsMessage &m, const std::optional<QString> &body,
                          const std::optional<QString> &editedAt, std::optional<bool> sabit,
                          const std::optional<QString> &pinnedAt, const QDateTime &simdi);

// One item of the message list: the visible message and how it is drawn after its predecessor.
struct SohbetOgesi {
    int indeks = 0;               // into the whole list
    std::optional<QDate> yeniGun; // a new day starts above the message
    bool devam = false;           // continues a run of the same sender within one day
};

// The messages that are shown (system messages and those of senders not blocked), in order.
QList<SohbetOgesi> sohbetOgeleri(const QList<TeamsMessage> &liste, const QSet<qint64> &engelliler);

// The name of a member in a conversation: "Sistem", "Siz", the names map, else "Kullanıcı" in a
// group and the target's title in a direct conversation.
QString uyeAdi(std::optional<qint64> id, qint64 benim, const QMap<qint64, QString> &adlar,
               const TeamsHedef &hedef);

// The day separator's label: "Bugün", "Dün", else dd.MM.yyyy.
QString gunEtiketi(const QDate &gun, const QDate &bugun);
// A short date: "bugün 09:07", "dün 09:07", else dd.MM.yyyy; "" when the text does not read.
QString kisaTarih(const std::optional<QString> &metin, const QDateTime &simdi);

// The files a conversation takes and their limit.
inline constexpr qint64 kDosyaSiniri = 10485760;
const QStringList &dosyaUzantilari();
// Why a file is refused ("<name>: bu dosya türü gönderilemez.", "<name>: dosya 10 MB sınırını
// aşıyor."), none when it may go.
std::optional<QString> dosyaReddi(const QString &ad, qint64 boyut);

} // namespace tarvix::teams
