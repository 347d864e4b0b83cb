#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/uretim/uretim_veri.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// What a production write answers: the envelope's trimmed "message" and its "data" object.
struct UrYazmaSonucu {
    QString mesaj;
    Json veri = Json::object();
};

// The one client of the production paths under "/uretim/", over the module transport: every
// failure is thrown as UrHata, a refusal that names a right joins the session's refused rights,
// an envelope counts only with "success" exactly true. Writes go once under the request id they
// are given ("X-Istek-Kimligi"); the client repeats nothing and caches nothing.
class UrIstemci {
public:
    static constexpr bool kOturumaAit = true;
    using ReddiBildir = std::function<void(const QString &yetki)>;

    explicit UrIstemci(Kapsayici &oturum);
    UrIstemci(HttpClient &client, ReddiBildir reddiBildir = {});

    QCoro::Task<UrOzet> ozet() const;
    QCoro::Task<UrReceteListesi> receteler(UrSorgu sorgu) const;
    QCoro::Task<UrReceteDetay> recete(qint64 id) const;
    QCoro::Task<std::optional<UrRecete>> aktifRecete(qint64 kartId) const;
    QCoro::Task<UrEmirListesi> emirler(UrSorgu sorgu) const;
    QCoro::Task<UrEmirDetay> emir(qint64 id) const;
    QCoro::Task<UrAgac> ihtiyac(qint64 kartId, bool stokDus, double miktar) const;
    // Below two characters of trimmed text: none, and nothing is sent.
    QCoro::Task<QList<UrKart>> kartAra(QString q) const;
    QCoro::Task<UrDepolar> depolar() const;

    // The writes, each a POST of its body under the request id kimlik.
    QCoro::Task<UrYazmaSonucu> receteKaydet(Json govde, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> receteSil(qint64 id, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> receteDurum(qint64 id, QString durum, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> receteVersiyon(qint64 id, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> emirOlustur(Json govde, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> emirDurum(qint64 id, QString hedef, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> uretimKaydi(Json govde, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> kayitGeriAl(qint64 kayitId, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> emirSil(qint64 id, QString kimlik) const;
    QCoro::Task<UrYazmaSonucu> emirKontrol(qint64 id, QString kimlik) const;

    // Any write by its path and body (a body taken back from the pending file).
    QCoro::Task<UrYazmaSonucu> gonder(QString yol, Json govde, QString kimlik) const;

    // The bodies, in the key order the server reads.
    static Json emirOlusturGovdesi(qint64 kartId, double miktar, bool altEmir, int oncelik, qint64 depoId,
                                   qint64 malzemeDepoId, const QString &not_);
    static Json uretimKaydiGovdesi(qint64 emirId, double saglam, double hatali, const QString &not_);

private:
    QCoro::Task<Json> al(QString yol, QList<std::pair<QString, QString>> sorgu = {}) const;
    // A list page read by its reader, with the page asked for written on it.
    template <class Liste>
    QCoro::Task<Liste> sayfaAl(QString yol, UrSorgu sorgu, Liste (*oku)(const Json &)) const;
    // One record by its id ("id" in the query).
    template <class Kayit> QCoro::Task<Kayit> kimlikleAl(QString yol, qint64 id) const;

    ModulAktarim aktarim_;
};

UrIstemci &urIstemciProvider(Kapsayici &oturum);

} // namespace tarvix
