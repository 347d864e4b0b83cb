#pragma once

// The logic of the ad-report import without a window: files become candidates within the
// analysis' limits (a file over the size limit is refused before it is read, an unreadable one
// is named and the others of that batch still go in), each is previewed, completed and saved as
// its own import under its own request id. The id stays for a resend of the same content; once
// the server has answered a save with a refusal it keeps for that id, a changed name, period or
// VAT choice is another import and takes a new id.

#include "app/ekranlar/pazaryeri/pzm_kampanya.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace tarvix {

class DpxFormDurumu;

enum class PzmKaAdayDurumu { okunuyor, hazir, hata, kaydediliyor, kaydedildi, kayitHatasi };

struct PzmKaAday {
    QString dosyaAdi{};
    QByteArray veri{};
    QString istekKimligi{};
    QString kampanya{}, bas{}, bit{};
    PzmKaAdayDurumu durum = PzmKaAdayDurumu::okunuyor;
    std::optional<PzmKaOnizleme> onizleme{};
    QString mesaj{};
    // The content the server refused under the id (name, period, VAT), when it did.
    std::optional<QString> reddedilen{};

    bool gonderilebilir() const;
};

// A file to add: its path, and its bytes when the platform gave them (a drop).
struct PzmKaDosya {
    QString yol{};
    std::optional<QByteArray> veri{};
};

class PzmKampanyaAktarDenetleyici : public QObject {
    Q_OBJECT
public:
    PzmKampanyaAktarDenetleyici(PzmKampanyaIstemci istemci, QString kanal, qint64 maksDosya, qint64 maksBayt,
                                QObject *ust = nullptr);

    const QList<PzmKaAday> &adaylar() const { return adaylar_; }
    PzmKaAday &aday(int i) { return adaylar_[i]; }
    bool kdvDahil() const { return kdvDahil_; }
    void kdvDahilAyarla(bool v);
    // A save runs: the one editor save is busy on the editor's state.
    bool kaydediyor() const;
    // The state of the window the import is in (its own until then), whose save this is.
    void durumAyarla(DpxFormDurumu *durum);
    int kaydedilen() const { return kaydedilen_; }
    int gonderilebilirSayisi() const;
    qint64 maksMb() const { return maksBayt_ / (1024 * 1024); }
    qint64 maksDosya() const { return maksDosya_; }

    // Adds what it can and gives the refusals' texts ("name: reason"); previews follow.
    QStringList ekle(const QList<PzmKaDosya> &dosyalar);
    // The error toast of a batch's refusals, or none.
    static std::optional<std::pair<QString, QString>> retBildirimi(const QStringList &retler);
    void kaldir(int i);
    QCoro::Task<> onizle(int i);
    QCoro::Task<> onizlemeleriBaslat(int ilk);
    // Sends the sendable ones in order; gives the toast of nothing to send, else none. True in
    // tamam when every candidate is saved (the window closes).
    QCoro::Task<std::optional<QString>> kaydet(bool *tamam = nullptr);

Q_SIGNALS:
    void guncellendi();

private:
    QString icerik(const PzmKaAday &a) const;
    // The candidates of those ids saved in order once the state is busy; whether all are saved.
    QCoro::Task<bool> aktar(QStringList kimlikler);

    PzmKampanyaIstemci istemci_;
    QString kanal_;
    qint64 maksDosya_, maksBayt_;
    QList<PzmKaAday> adaylar_;
    bool kdvDahil_ = false;
    QPointer<DpxFormDurumu> durum_;
    int kaydedilen_ = 0;
};

} // namespace tarvix
