#include "geomix/solver/DampedLeastSquares.h"

#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>

namespace solver {
namespace {

using SparseMatrix = Eigen::SparseMatrix<double>;

struct Evaluation
{
    Eigen::VectorXd residuals;
    double cost = 0; // half the squared norm of the residuals
    double largest = 0;
};

std::size_t CountResiduals(const std::vector<ResidualBlock>& blocks)
{
    std::size_t count = 0;
    for (const ResidualBlock& block : blocks)
        count += block.count;
    return count;
}

Evaluation Evaluate(const std::vector<double>& x, const std::vector<ResidualBlock>& blocks,
                    std::size_t rows)
{
    Evaluation out;
    out.residuals.resize(static_cast<Eigen::Index>(rows));
    std::vector<double> values;
    Eigen::Index row = 0;
    for (const ResidualBlock& block : blocks) {
        values.resize(block.unknowns.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = x[block.unknowns[i]];
        block.evaluate(values.data(), out.residuals.data() + row);
        row += static_cast<Eigen::Index>(block.count);
    }
    out.largest = rows ? out.residuals.cwiseAbs().maxCoeff() : 0.0;
    if (!std::isfinite(out.largest))
        out.largest = HUGE_VAL;
    out.cost = 0.5 * out.residuals.squaredNorm();
    return out;
}

SparseMatrix Jacobian(const std::vector<double>& x, const std::vector<ResidualBlock>& blocks,
                      std::size_t rows)
{
    std::vector<Eigen::Triplet<double>> entries;
    std::vector<double> values, plus, minus;
    std::size_t row = 0;
    for (const ResidualBlock& block : blocks) {
        values.resize(block.unknowns.size());
        plus.resize(block.count);
        minus.resize(block.count);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = x[block.unknowns[i]];
        for (std::size_t j = 0; j < values.size(); ++j) {
            const double kept = values[j];
            const double step = 1e-6 * std::max(1.0, std::abs(kept));
            values[j] = kept + step;
            block.evaluate(values.data(), plus.data());
            values[j] = kept - step;
            block.evaluate(values.data(), minus.data());
            values[j] = kept;
            for (std::size_t k = 0; k < block.count; ++k) {
                const double derivative = (plus[k] - minus[k]) / (2 * step);
                if (derivative != 0)
                    entries.emplace_back(static_cast<int>(row + k),
                                         static_cast<int>(block.unknowns[j]), derivative);
            }
        }
        row += block.count;
    }
    SparseMatrix jacobian(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(x.size()));
    jacobian.setFromTriplets(entries.begin(), entries.end());
    return jacobian;
}

// The damped steps reach a solution, not the nearest one: on the way they may wander along
// the motions that no residual restrains. Minimum-norm Gauss-Newton steps measured from the
// start take that wandering back out; their slight pull toward the start leaves residuals that
// a few damped steps then take away.
Evaluation TowardStart(std::vector<double>& x, const std::vector<double>& start,
                       const std::vector<ResidualBlock>& blocks, std::size_t rows,
                       double tolerance, Evaluation current)
{
    const auto n = static_cast<Eigen::Index>(x.size());
    SparseMatrix identity(n, n);
    identity.setIdentity();
    Eigen::SparseLU<SparseMatrix, Eigen::COLAMDOrdering<int>> lu;
    for (int iteration = 0; iteration < 30; ++iteration) {
        const SparseMatrix jacobian = Jacobian(x, blocks, rows);
        Eigen::VectorXd offset(n);
        for (Eigen::Index i = 0; i < n; ++i)
            offset[i] = x[static_cast<std::size_t>(i)] - start[static_cast<std::size_t>(i)];
        SparseMatrix system = SparseMatrix(jacobian.transpose() * jacobian) + 1e-10 * identity;
        system.makeCompressed();
        lu.compute(system);
        if (lu.info() != Eigen::Success)
            break;
        const Eigen::VectorXd target =
            lu.solve(jacobian.transpose() * (jacobian * offset - current.residuals));
        std::vector<double> trial(x.size());
        double moved = 0;
        for (Eigen::Index i = 0; i < n; ++i) {
            trial[static_cast<std::size_t>(i)] = start[static_cast<std::size_t>(i)] + target[i];
            moved = std::max(moved, std::abs(target[i] - offset[i]));
        }
        Evaluation next = Evaluate(trial, blocks, rows);
        if (next.largest > 1e3 * tolerance + 1e-6 * moved)
            break;
        x.swap(trial);
        current = std::move(next);
        if (moved < 1e-13)
            break;
    }
    return current;
}

// Damped steps from x until the residuals are within the tolerance, no step improves, or the
// iterations run out.
Evaluation Descend(std::vector<double>& x, const std::vector<ResidualBlock>& blocks,
                   std::size_t rows,
                   const DampedLeastSquaresOptions& options, Evaluation current, int& iterations)
{
    double damping = 1e-3;
    const auto n = static_cast<Eigen::Index>(x.size());
    SparseMatrix identity(n, n);
    identity.setIdentity();
    Eigen::SparseLU<SparseMatrix, Eigen::COLAMDOrdering<int>> lu;

    while (iterations < options.maxIterations && current.largest > options.tolerance) {
        ++iterations;
        const SparseMatrix jacobian = Jacobian(x, blocks, rows);
        const SparseMatrix normal = SparseMatrix(jacobian.transpose() * jacobian);
        const Eigen::VectorXd gradient = jacobian.transpose() * current.residuals;
        bool improved = false;
        while (!improved && damping < 1e12) {
            // The damping scales with the curvature of each unknown, so lengths and angles mix.
            SparseMatrix system = normal + damping * identity;
            for (Eigen::Index i = 0; i < n; ++i)
                system.coeffRef(i, i) += damping * normal.coeff(i, i);
            system.makeCompressed();
            lu.compute(system);
            if (lu.info() != Eigen::Success) {
                damping *= 10;
                continue;
            }
            const Eigen::VectorXd step = lu.solve(-gradient);
            std::vector<double> trial = x;
            for (Eigen::Index i = 0; i < n; ++i)
                trial[static_cast<std::size_t>(i)] += step[i];
            Evaluation next = Evaluate(trial, blocks, rows);
            if (next.cost < current.cost) {
                x.swap(trial);
                current = std::move(next);
                damping = std::max(damping / 5, 1e-12);
                improved = true;
            } else {
                damping *= 8;
            }
        }
        if (!improved)
            break;
    }
    return current;
}

} // namespace

DampedLeastSquaresResult SolveDampedLeastSquares(std::vector<double>& x,
                                                 const std::vector<ResidualBlock>& blocks,
                                                 const DampedLeastSquaresOptions& options)
{
    DampedLeastSquaresResult result;
    const std::size_t rows = CountResiduals(blocks);
    const std::vector<double> start = x;
    Evaluation current =
        Descend(x, blocks, rows, options, Evaluate(x, blocks, rows), result.iterations);
    if (current.largest <= options.tolerance) {
        const std::vector<double> reached = x;
        const Evaluation atReached = current;
        current = TowardStart(x, start, blocks, rows, options.tolerance, std::move(current));
        int polish = 0;
        current = Descend(x, blocks, rows, options, std::move(current), polish);
        if (current.largest > options.tolerance) {
            x = reached;
            current = atReached;
        }
    }
    result.largestResidual = current.largest;
    result.converged = current.largest <= options.tolerance;
    return result;
}

} // namespace solver
