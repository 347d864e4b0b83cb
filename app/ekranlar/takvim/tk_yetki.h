#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
struct AuthState;

// The calendar rights the server refused this session (a 403 that refuses the right itself);
// they count as not held until the next sign-in, whatever the user record says.
class TakvimYetkiReddi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TakvimYetkiReddi(Kapsayici &) {}
    TakvimYetkiReddi() = default;

    const QSet<QString> &reddedilenler() const { return reddedilenler_; }
    void ekle(const QString &yetki);

Q_SIGNALS:
    void degisti();

private:
    QSet<QString> reddedilenler_;
};

// What the signed-in user may do in the calendar.
struct TkYetki {
    bool view = true;
    bool create = true;
    bool edit = true;
    bool delete_ = true;
    bool manage_settings = true;
    bool export_ = true;

    bool operator==(const TkYetki &) const = default;
};

// TkYetki of the session, recomputed whenever the user or the refused set changes.
class TkYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TkYetkiNotifier(Kapsayici &kapsayici);
    TkYetkiNotifier(AuthNotifier &auth, TakvimYetkiReddi &ret, QObject *ust = nullptr);

    const TkYetki &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::TkYetki &yetki);

private:
    void hesapla();

    AuthNotifier &auth_;
    TakvimYetkiReddi &ret_;
    TkYetki deger_;
};

TakvimYetkiReddi &takvimYetkiReddiProvider(Kapsayici &kapsayici);
TkYetkiNotifier &takvimYetkiProvider(Kapsayici &kapsayici);

// The refresh counter of the calendar views: adding one makes the open views reload.
class TakvimYenile : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TakvimYenile(Kapsayici &) {}
    TakvimYenile() = default;

    int deger() const { return deger_; }
    void artir();

Q_SIGNALS:
    void degisti(int deger);

private:
    int deger_ = 0;
};

TakvimYenile &takvimYenileProvider(Kapsayici &kapsayici);

} // namespace tarvix
