#pragma once

#include "core/async/worker_pool.h"
#include "core/errors/app_exception.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcCatalog)

// What the catalogue, library and studio repositories share: how a data source's task becomes
// records and how its errors surface.
namespace orvane::repository {

// A Failure stays as it is; a cancelled upload becomes CancelledFailure; an AppException
// becomes RefusedFailure when the service refused the request (RefusedFailure::isRefusal),
// else NetworkFailure; anything else becomes UnknownFailure. Always throws.
[[noreturn]] void rethrowAsFailure(std::exception_ptr error);
// An AppException whose status is 401, or whose message says "unauthorized" or "forbidden".
bool isPermissionDenied(std::exception_ptr error);

// Each shape below takes the data source's running task and keeps the data source alive until
// the task has finished, even when the scope replaces it meanwhile.
using Keep = std::shared_ptr<const void>;

template <typename T, typename Dto>
QList<T> entities(const QList<Dto> &dtos) {
    QList<T> out;
    out.reserve(dtos.size());
    for (const auto &d : dtos)
        out.append(d.toEntity());
    return out;
}

// A list this long becomes records on a worker thread, so the interface keeps painting.
constexpr qsizetype kWorkerItems = 2000;

template <typename Out, typename In, typename Convert>
QCoro::Task<Out> converted(In value, Convert convert) {
    if constexpr (requires { qsizetype(value.size()); }) {
        if (value.size() >= kWorkerItems) {
            using Result = std::pair<std::optional<Out>, std::exception_ptr>;
            // Named, not a temporary of the co_await expression: GCC 12 destroys such a
            // temporary twice.
            QFuture<Result> converting =
                runOnDataWorker([value = std::move(value), convert]() -> Result {
                    try {
                        return {Out(convert(value)), nullptr};
                    } catch (...) {
                        return {std::nullopt, std::current_exception()};
                    }
                });
            Result result = co_await converting;
            if (result.second)
                std::rethrow_exception(result.second);
            co_return std::move(*result.first);
        }
    }
    co_return convert(value);
}

// Every error surfaces as a Failure.
template <typename Out, typename In, typename Convert>
QCoro::Task<Out> surface(Keep keep, QCoro::Task<In> task, Convert convert) {
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        rethrowAsFailure(std::current_exception());
    }
    Q_UNUSED(keep);
}

inline QCoro::Task<> surfaceVoid(Keep keep, QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        rethrowAsFailure(std::current_exception());
    }
    Q_UNUSED(keep);
}

// Lists a screen can live without: every error is logged and gives an empty list.
template <typename Out, typename In, typename Convert>
QCoro::Task<Out> emptyOnError(Keep keep, QCoro::Task<In> task, Convert convert,
                              const char *logPrefix) {
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        qCWarning(lcCatalog).noquote()
            << QString::fromUtf8(logPrefix) + errorText(std::current_exception());
    }
    Q_UNUSED(keep);
    co_return Out{};
}

// Library lists: a denied request gives an empty list, any other error a Failure.
template <typename Out, typename In, typename Convert, typename OnDenied>
QCoro::Task<Out> emptyOnDenial(Keep keep, QCoro::Task<In> task, Convert convert,
                               OnDenied onDenied) {
    std::exception_ptr error;
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        error = std::current_exception();
    }
    Q_UNUSED(keep);
    if (!isPermissionDenied(error))
        rethrowAsFailure(error);
    onDenied(error);
    co_return Out{};
}

// A denial that is not worth a log line.
inline constexpr auto silent = [](std::exception_ptr) {
};

} // namespace orvane::repository
