#pragma once

// What the three contract screens share: the screen's data read whole as a list in the whole-list
// mode (a newer load wins), one write at a time behind the list's action lock with its toast and
// full reload, a deletion on the uncertain-write flow, the windows that write for themselves, the
// rights rule, and the dialogs, toasts and links they go through (SzSorular, which tests answer).

#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class TeklifIstemci;
struct SatirEylemiAyari;
struct SatirYaniti;

// A control's action that starts one of its screen's tasks while the screen lives; the task runs
// on by itself (its flow guards what it shows).
template <class Ekran>
std::function<void()> szEylem(QPointer<Ekran> ben, std::function<QCoro::Task<>(Ekran *)> is) {
    return [ben, is] {
        if (!ben)
            return;
        QCoro::Task<> t = is(ben);
        Q_UNUSED(t);
    };
}

// The dialogs and links of the contract screens, one per session; tests put their own in.
struct SzSorular {
    static constexpr bool kOturumaAit = true;
    SzSorular();
    explicit SzSorular(Kapsayici &) : SzSorular() {}

    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onay, QString metin,
                                    QStringList maddeler, bool tehlike)>
        onay;
    std::function<QCoro::Task<>(QWidget *baglam, QString baslik, QString detay)> hata;
    std::function<void(QWidget *baglam, QString mesaj)> bildirim;
    std::function<void(QString rota)> git;     // set by the screen to the session's navigation
    std::function<void(QString yol)> siteyiAc; // the web panel in the browser
    // The PDF window over a document's PDF (set by the screen to the quote module's).
    std::function<void(QWidget *baglam, QString dosyaAdi, QString baslik, qint64 belgeId)> pdf;
    // The question before a window drops typed input (none: the kit's).
    std::function<QCoro::Task<bool>()> birakmaSorusu;
};

SzSorular &szSorular(Kapsayici &oturum);

// The text of a failure: the module's (server texts already passed its safety test), else the
// fixed text of a failure that is no server's.
QString szHataMetni(std::exception_ptr hata);
// The server's "message" of an accepted answer, when it may be shown (the module's safety test:
// not too long, no database text); else the empty text, and no toast.
QString szSunucuMesaji(const Json &zarf);
// Whether a failure leaves the write's outcome open.
bool szBelirsiz(std::exception_ptr hata);
// A failed write as a row action's answer: open or refused, with the failure's text.
SatirYaniti szSatirHatasi(std::exception_ptr hata);
inline const QString kSzGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
inline const QString kSzBelirsizBaslik = QStringLiteral("İşlemin sonucu bilinmiyor");

// The screen's data is one answer read whole (no pages, no query of its own: the query is 0).
class SzAkis : public SayfaliListe<int, Json, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    using Getir = std::function<QCoro::Task<Json>()>;
    using Yazma = std::function<QCoro::Task<QString>()>;
    // The save a window is given: posts the body to the path, gives the server's message.
    using Kayit = std::function<QCoro::Task<QString>(QString yol, Json govde)>;
    // Opens the window over its save; the message when it saved, none when it was closed.
    using Pencere = std::function<QCoro::Task<std::optional<QString>>(Kayit kaydet)>;

    SzAkis(QWidget *ekran, Kapsayici &oturum, Getir getir);

    // Run with fresh data before it is kept and shown (the editor fills its form; the catalogue
    // takes its long list out, so it is never copied).
    std::function<void(Json &)> yuklendi;

    const std::optional<Json> &veri() const { return sonSayfa(); }
    // The last load's failure as the module's text, none while a load runs.
    std::optional<QString> hataMetni() const;
    // Raised whenever the data shown changes (a load or an optimistic change).
    int veriSurumu() const { return veriSurumu_; }
    // Whether a screen that shows the tab sekme must draw its content again: there is data, and
    // it, the tab or the busy flag changed since the mark iz, which then takes the new one.
    bool yenidenCizilecek(QString &iz, const QString &sekme) const;
    // The data shown in place of the loaded one until the next load (an optimistic order).
    void veriAyarla(Json veri);
    // Drops the data shown, so the spinner stands until the next load answers (another tab).
    void veriBirak();

    Kapsayici &oturum() const { return oturum_; }
    TeklifIstemci &istemci() const;
    SzSorular &sorular() const;
    QWidget *ekran() const { return ekran_; }

    // GET yol: the envelope's "data" as an object.
    QCoro::Task<Json> veriGetir(QString yol, QList<std::pair<QString, QString>> sorgu = {}) const;
    // The action lock of a write the screen runs itself (a create that leaves for the editor).
    void mesgulAyarla(bool mesgul);

    // A load now, the data shown kept meanwhile; done when its answer is in.
    QCoro::Task<> tazeOku();
    // Starts a load and returns at once (the screens' retry links).
    void yenile() { tazele(); }
    // hataBasligi: the refusal's dialog title ("İşlem yapılamadı" unless a screen names its own).
    QCoro::Task<> calistir(Yazma yazma, QString hataBasligi = QStringLiteral("İşlem yapılamadı"));
    // A deletion of the record kayit (its id) posted to yol, on the uncertain-write flow: the same
    // request id on every press while its outcome is open, so a second press after a lost answer
    // deletes nothing twice.
    QCoro::Task<> sil(QString yol, Json govde, QString kayit,
                      QString hataBasligi = QStringLiteral("İşlem yapılamadı"));
    // A row action's notice and failure report as the screen's writes give them: the server's
    // message as the toast, the failure in the screen's box under hataBasligi (an open outcome
    // under kSzBelirsizBaslik).
    void raporlariAyarla(SatirEylemiAyari &ayar, QString hataBasligi);
    // niyet: the window's save is a create on the uncertain-write flow under that intent
    // (SzYazmalar), so a second save after a lost answer goes under the same request id.
    QCoro::Task<> pencereAc(Pencere pencere, QString niyet = {});

    // A right is granted only by the boolean true under "izinler".
    static bool izin(const Json &veri, const char *anahtar);
    bool izin(const char *anahtar) const { return veri() && izin(*veri(), anahtar); }

    // A write that only hands over a message already had (a window that saved).
    static QCoro::Task<QString> hazirMesaj(QString mesaj);
    // One write to a path: the envelope's message.
    static QCoro::Task<QString> postMesaji(TeklifIstemci *istemci, QString yol, Json govde,
                                           QString kimlik = {});

protected:
    void ilkSayfaGeldi() override;

private:
    using Gonderim = std::function<QCoro::Task<SatirYaniti>()>;
    // The screen's one write through the row action, under the list's lock to the reload's end.
    QCoro::Task<> eylem(Gonderim gonder, QString hataBasligi);
    static QCoro::Task<QString> pencereKaydi(QPointer<SzAkis> ben, TeklifIstemci *istemci, QString niyet,
                                             QString yol, Json govde);

    QPointer<QWidget> ekran_;
    Kapsayici &oturum_;
    bool yazmaBasarisiz_ = false;
    int veriSurumu_ = 0;
};

} // namespace tarvix
