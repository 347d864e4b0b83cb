#pragma once

#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_yanit.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tarvix::demo {

enum class Yetki {
    Acik,   // anyone
    Oturum, // a valid "Authorization: Bearer <token>" header; 401 otherwise
};

using DemoIsleyici = std::function<DemoYanit(const DemoIstek &istek)>;

// Routes by method and path pattern. A pattern is relative to "/api/mobile" and may hold
// ":name" segments that capture one path segment each.
class DemoYonlendirici {
public:
    struct Kural {
        QString yontem;
        QString kalip;
        QStringList parcalar;
        DemoIsleyici isleyici;
        Yetki yetki = Yetki::Oturum;
    };

    struct Eslesme {
        enum class Sonuc { Bulundu, YolYok, YontemYok };
        Sonuc sonuc = Sonuc::YolYok;
        const Kural *kural = nullptr;
        QHash<QString, QString> parametreler;
    };

    // The same method and pattern shape again replaces the earlier route, so a test can
    // put its own handler in place of a module's.
    void ekle(const QString &yontem, const QString &kalip, DemoIsleyici isleyici, Yetki yetki);

    // When several patterns fit, the one with a fixed segment where the others capture
    // (counting from the left) wins, so "/urun/ara" is not taken for "/urun/:id" whatever
    // the order of registration.
    Eslesme bul(const QString &yontem, const QStringList &parcalar) const;

    const std::vector<Kural> &kurallar() const { return kurallar_; }

    // Splits a path into decoded segments; empty segments (doubled or trailing "/") are dropped.
    static QStringList parcala(const QString &kodluYol);

private:
    std::vector<Kural> kurallar_;
    // Where each method and pattern shape stands in kurallar_, and the rules of each segment
    // count in their order: the stand-in registers some thousand routes at every start (most
    // tests start one or more), and a search over all of them for each made the start quadratic.
    QHash<QString, size_t> bicimdekiler_;
    QHash<qsizetype, std::vector<size_t>> boydakiler_;
};

} // namespace tarvix::demo
