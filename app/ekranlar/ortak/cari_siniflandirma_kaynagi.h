#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// One entry of an account classification (1 or 2), as another module shows it.
struct CariSiniflandirma {
    qint64 id = 0;
    int tip = 1;
    QString baslik{};
    bool genel = false;         // system-wide: no company changes it
    bool duzenlenebilir = true; // false for a general entry, and where the server says so
};

// A delete's outcome: the server asks to confirm first because accounts use the entry, or it is
// done, and from how many accounts the entry was taken.
struct CariSiniflandirmaSilme {
    bool onayGerekli = false;
    qint64 kullanan = 0;
    qint64 kaldirilan = 0;
};

// The account classifications another module manages without linking the account module (the
// settings' definitions page): the account module puts the session's source in place over its
// client, its cached classification read and its rights (its registration's oturumHizmetleri), a
// test its own. Without one (var() false) every call fails with kYok.
class CariSiniflandirmaKaynagi {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYok = QStringLiteral("Cari hesaplar bu oturumda kullanılamıyor.");

    struct Durum {
        bool yukleniyor = true;
        std::optional<QList<CariSiniflandirma>> tip1{}; // the last lists, kept through reloads
        QList<CariSiniflandirma> tip2{};
        std::exception_ptr hata{}; // the last load's failure
    };
    struct Yetki {
        bool goruntule = false; // "customers.view"
        bool duzenle = false;   // "customers.edit"
    };

    struct Islevler {
        // Watches the lists: degisti is called at once and on each change while the holder lives.
        std::function<std::shared_ptr<void>(std::function<void(const Durum &)> degisti)> izle{};
        // Reloads the lists (and, after a write, the account form's options too).
        std::function<void()> yenile{};
        std::function<void()> secenekleriYenile{};
        // kimlik: the create's request id ("X-Istek-Kimligi").
        std::function<QCoro::Task<CariSiniflandirma>(int tip, QString baslik, QString kimlik)> ekle{};
        std::function<QCoro::Task<CariSiniflandirma>(qint64 id, int tip, QString baslik)> adlandir{};
        std::function<QCoro::Task<CariSiniflandirmaSilme>(qint64 id, bool onay)> sil{};
        std::function<Yetki()> yetki{};
        // The account module's words for a failure of these calls.
        std::function<QString(std::exception_ptr)> hataMetni{};
    };

    CariSiniflandirmaKaynagi() = default;
    explicit CariSiniflandirmaKaynagi(Islevler islevler) : i_(std::move(islevler)) {}

    bool var() const { return bool(i_.izle); }
    const Islevler &islevler() const { return i_; }

    Yetki yetki() const { return i_.yetki ? i_.yetki() : Yetki{}; }
    QString hataMetni(std::exception_ptr hata) const;
    // The calls touch the source only until their first wait.
    QCoro::Task<CariSiniflandirma> ekle(int tip, QString baslik, QString kimlik) const;
    QCoro::Task<CariSiniflandirma> adlandir(qint64 id, int tip, QString baslik) const;
    QCoro::Task<CariSiniflandirmaSilme> sil(qint64 id, bool onay) const;

private:
    Islevler i_;
};

// The session's classification source.
CariSiniflandirmaKaynagi &cariSiniflandirmaKaynagi(Kapsayici &oturum);

} // namespace tarvix
