#pragma once

// The AI approval decision: the rules on one waiting calendar item (past its time, without a
// picture, its label), the title list, and dijitalAiKarar, which asks (a confirmation, or the
// reject window with its optional reason), sends the decision once on the module's
// uncertain-write flow, refreshes the calendar and reports (a toast, or the skipped posts). An
// approved post is published on the real account: a decision whose answer was lost is never
// sent again by itself; its dialog offers only to read the outcome back, to count it stored, or
// to send it again under the same request id.

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class DijitalIstemci;
class Kapsayici;
class DjHata;
template <class T, class E> class YazmaAkisi;

// Rule 1: the planned time is unreadable, or before now + 60 s.
bool djAiSaatiGecmis(const DjTakvimOgesi &o, const QDateTime &simdi);
// Rule 2: neither a cover nor any medium (a post with only videos has a picture here).
bool djAiGorselsiz(const DjTakvimOgesi &o);
// The item's label: its time, "@user" (else the platform's name) and the client, joined by " · ".
QString djAiOgeEtiketi(const DjTakvimOgesi &o);
// The first six ids' labels ("Gönderi #<id>" without one), then "… ve <n> içerik daha".
QStringList djAiBasliklar(const QList<qint64> &ids, const QHash<qint64, QString> &etiketler);
// The band's red warning for the two counts; empty when both are 0.
QString djAiUyariMetni(int gecmis, int gorselsiz);
// The decision's body: {"ids", "aksiyon", "sebep" (trimmed, only when not empty)}.
Json djAiKararGovdesi(const QList<qint64> &ids, const QString &aksiyon, const QString &sebep);
// The flow's key: "ai-onay:<ids joined by ,>:<aksiyon>".
QString djAiKararAnahtari(const QList<qint64> &ids, const QString &aksiyon);
// The toast after an answer without skipped posts: the server's message, else the count's text.
QString djAiKararBildirimi(const QString &aksiyon, const DjAiOnaySonucu &s);

// The session's decision flows, one per (ids, action) for the session, each in the module's
// pending file, never resent by itself; the same (ids, action, reason) keeps its request id while
// its outcome is open. The read-back asks each post's detail: a post that left the waiting state
// for the decided one proves the decision stored; all still waiting proves it absent.
class DjAiKararYazmalari : public QObject {
    Q_OBJECT
public:
    using Akis = YazmaAkisi<DjAiOnaySonucu, DjHata>;
    static constexpr bool kOturumaAit = true;
    // The read-back asks at most this many posts before it says it cannot tell.
    static constexpr int kSorguSiniri = 40;

    explicit DjAiKararYazmalari(Kapsayici &oturum);
    ~DjAiKararYazmalari() override;

    Akis &akis(const QList<qint64> &ids, const QString &aksiyon);
    static std::function<QCoro::Task<DjAiOnaySonucu>(QString)> gonderim(const DijitalIstemci &istemci,
                                                                        const Json &govde);

private:
    Kapsayici &oturum_;
    QHash<QString, Akis *> akislar_;
};
DjAiKararYazmalari &djAiKararYazmalari(Kapsayici &oturum);

// The test hook for the reject window and the confirmations: when set, asked in place of the
// dialogs (none: cancelled).
struct DjAiKararSorulari {
    std::function<bool(const QString &baslik, const QStringList &maddeler)> onay;
    std::function<std::optional<QString>(const QString &baslik, const QStringList &basliklar)> red;
};
void djAiKararSorulariAyarla(std::optional<DjAiKararSorulari> s);

// The decision for the ids: "onayla" or "reddet". True when the server answered (or the user
// counted an open one stored); false for no ids, a cancel, a screen gone before the request, or
// a failure. mesgul is called with true just before the request and with false after it.
QCoro::Task<bool> dijitalAiKarar(QWidget *ekran, Kapsayici &oturum, QString aksiyon,
                                 QHash<qint64, QString> etiketler, QList<qint64> ids,
                                 std::function<void(bool)> mesgul);

// The windows dijitalAiKarar shows, public for tests: the reject window (the trimmed reason, or
// none when cancelled) and the skipped-posts window.
QCoro::Task<std::optional<QString>> djAiRedPenceresi(QWidget *ekran, QStringList basliklar, int adet);
QWidget *djAiAtlananKutusu(const QString &aksiyon, const DjAiOnaySonucu &s,
                           const QHash<qint64, QString> &etiketler);

} // namespace tarvix
