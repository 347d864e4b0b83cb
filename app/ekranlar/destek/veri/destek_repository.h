#pragma once

#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
class YetkiReddi;

// The support tickets' client over the module transport, under "/destek". Every failure is thrown
// as DestekHata (a reply whose records have a value of the wrong type as DestekOkumaHatasi); a
// refused right is noted in the session's refused set. Nothing is sent twice here. Every write
// carries a request id in "X-Istek-Kimligi": the caller's, or else one the repository keeps per
// ticket and action while the same input follows an open outcome, and takes anew for another
// input or after an outcome; so a confirmed resend after a lost answer is not stored twice at a
// server that honours the header.
class DestekRepository {
public:
    static constexpr bool kOturumaAit = true;

    struct ListeSuzgeci {
        QString durum{};
        QString kategori{};
        QString q{};
    };
    struct YeniTalep {
        QString konu{};
        QString mesaj{};
        QString kategori{};
        QString oncelik{};
        QList<DestekYeniEk> ekler{};
    };

    explicit DestekRepository(Kapsayici &kapsayici);
    explicit DestekRepository(HttpClient &client, YetkiReddi *ret = nullptr);

    // Query keys go only when not empty.
    QCoro::Task<DestekListe> fetchList(ListeSuzgeci suzgec);
    QCoro::Task<DestekDetay> fetchDetail(qint64 id);
    // The user's unread support replies ("/destek/okunmamis", "adet"): a number truncated, a text
    // that spells an integer, else 0.
    QCoro::Task<qint64> fetchOkunmamis();
    // The new ticket's id, 0 when the answer names none.
    QCoro::Task<qint64> create(YeniTalep talep, QString kimlik = {});
    QCoro::Task<> reply(qint64 id, QString mesaj, QList<DestekYeniEk> ekler, QString kimlik = {});
    QCoro::Task<> close(qint64 id, std::optional<int> puan, QString yorum, QString kimlik = {});
    QCoro::Task<> reopen(qint64 id, QString mesaj, QString kimlik = {});
    // The file's raw bytes.
    QCoro::Task<QByteArray> fetchEkBytes(qint64 id);

    // The id held for a write whose outcome stayed open ("yanit:<id>", "kapat:<id>",
    // "yeniden-ac:<id>", "talep"); empty when none is held.
    QString bekleyenKimlik(const QString &anahtar) const;
    // The input text the id of a reply is kept for: the text and each file's name and content.
    static QString yanitGirdisi(const QString &mesaj, const QList<DestekYeniEk> &ekler);

private:
    using Kimlikler = QHash<QString, YazmaKimligi>;
    QCoro::Task<Json> yaz(ModulIstegi istek, QString anahtar, QString girdi, QString onek);

    ModulAktarim aktarim_;
    std::shared_ptr<Kimlikler> kimlikler_ = std::make_shared<Kimlikler>();
};

DestekRepository &destekRepositoryProvider(Kapsayici &kapsayici);

} // namespace tarvix
