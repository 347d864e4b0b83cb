#pragma once

#include "motor/haberci.h"

#include <QPointer>
#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// The outcome of one method call: a value, an error, or "no such method here".
struct YontemSonucu {
    enum class Tur { Basari, Hata, Uygulanmadi };

    Tur tur = Tur::Uygulanmadi;
    nlohmann::ordered_json deger;
    QString hataKodu;
    QString hataMesaji;
    nlohmann::ordered_json hataAyrintisi;

    static YontemSonucu basari(nlohmann::ordered_json deger = nullptr);
    static YontemSonucu hata(const QString &kod, const QString &mesaj,
                             nlohmann::ordered_json ayrinti = nullptr);
    static YontemSonucu uygulanmadi();

    bool basarili() const { return tur == Tur::Basari; }
};

// JSON method codec: a call is {"method": …, "args": …}; a success reply is [value], an error
// reply [code, message, details]; an empty reply means the method is not implemented.
namespace yontem_kodu {
QByteArray cagriKodla(const QString &yontem, const nlohmann::ordered_json &arguman);
bool cagriCoz(const QByteArray &mesaj, QString &yontem, nlohmann::ordered_json &arguman);
QByteArray sonucKodla(const YontemSonucu &sonuc);
YontemSonucu sonucCoz(const QByteArray &yanit);
} // namespace yontem_kodu

// Handed to a method handler; answers the call once, now or later.
class YontemYaniti {
public:
    explicit YontemYaniti(MesajYanitlayici yanitlayici) : yanitlayici_(std::move(yanitlayici)) {}
    void basari(const nlohmann::ordered_json &deger = nullptr) const;
    void hata(const QString &kod, const QString &mesaj,
              const nlohmann::ordered_json &ayrinti = nullptr) const;
    void uygulanmadi() const;
    bool yanitlandi() const { return yanitlayici_.yanitlandi(); }

private:
    MesajYanitlayici yanitlayici_;
};

using YontemIsleyici = std::function<void(const QString &yontem, const nlohmann::ordered_json &arguman,
                                          const YontemYaniti &yanit)>;

// A named method channel on one end of a messenger. Destroying the channel unbinds the handler
// it bound, so no handler outlives the object it calls into.
class YontemKanali {
public:
    YontemKanali(Haberci *haberci, QString ad);
    ~YontemKanali();
    YontemKanali(const YontemKanali &) = delete;
    YontemKanali &operator=(const YontemKanali &) = delete;

    const QString &ad() const { return ad_; }

    void cagir(const QString &yontem, const nlohmann::ordered_json &arguman = nullptr,
               std::function<void(const YontemSonucu &)> sonuc = {});
    QCoro::Task<YontemSonucu> cagirBekle(QString yontem, nlohmann::ordered_json arguman = nullptr);

    // A handler that throws answers the call with the error "istisna" and the exception's text.
    void isleyiciAta(YontemIsleyici isleyici);

private:
    QPointer<Haberci> haberci_;
    QString ad_;
    bool isleyiciBagli_ = false;
};

} // namespace tarvix
